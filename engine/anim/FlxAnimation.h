#pragma once

#include "runtime/Binding.h"

#include <vector>

class FlxAnimationController;

// A named run of frame indices played at a frame rate.
class FlxAnimation : public rt::Object {
    RT_CLASS(FlxAnimation)
  public:
    FlxAnimation(FlxAnimationController* parent, std::string name, std::vector<int32_t> frames,
                 double frameRate, bool looped, bool flipX, bool flipY);

    std::string name;
    // Indices into the sprite's frames; scripts edit this list in place.
    rt::ListOf<int32_t> frames;
    bool looped;
    int32_t loopPoint = 0;
    bool flipX;
    bool flipY;
    bool reversed = false;
    bool paused = true;
    bool finished = true;
    // Seconds per frame; 0 for a frame rate of 0 (a still).
    double delay = 0;

    double get_frameRate() const { return frameRate_; }
    double set_frameRate(double rate);
    int32_t get_curFrame() const { return curFrame_; }
    int32_t set_curFrame(int32_t frame);
    int32_t get_numFrames() const { return int32_t(frames.size()); }
    // The frame index in the sprite's frames shown now.
    int32_t get_curIndex() const { return curIndex_; }

    void play(bool force, bool reversed, int32_t frame);
    void restart() { play(true, reversed, 0); }
    void stop();
    void reset();
    void finish();
    void pause() { paused = true; }
    void resume() { paused = false; }
    void update(double elapsed);
    rt::Ref<FlxAnimation> clone(FlxAnimationController* newParent) const;
    void destroy() override;

  private:
    void setFinished();
    rt::Weak<FlxAnimationController> parent_;
    double frameRate_ = 0;
    double frameTimer_ = 0;
    int32_t curFrame_ = 0;
    int32_t curIndex_ = 0;
};
