#pragma once

#include "engine/scene/FlxTypedSpriteGroup.h"

#include <deque>

// Fading copies of a sprite where it was a few frames ago: every `delay` frames the target's
// position, angle, scale, offset and frame are taken, and the copies show the latest `length`.
class FlxTrail : public FlxSpriteGroup {
    RT_CLASS(FlxTrail)
  public:
    // A null graphic copies the target's own frames.
    FlxTrail(FlxSprite* target, rt::Value graphic = rt::Value(), int32_t length = 10, int32_t delay = 3,
             double alpha = 0.4, double diff = 0.05);

    rt::Ref<FlxSprite> target;
    int32_t delay;
    bool xEnabled = true;
    bool yEnabled = true;
    bool rotationsEnabled = true;
    bool scalesEnabled = true;
    bool framesEnabled = true;

    void update(double elapsed) override;
    void destroy() override;
    // Forgets where the target was; the copies hide until new places are taken.
    void resetTrail();
    void changeGraphic(rt::Value graphic);
    void changeValuesEnabled(bool angle, bool x, bool y, bool scale);
    void increaseLength(int32_t amount);
    void decreaseLength(int32_t amount);
    int32_t get_trailLength() const { return length_; }

  private:
    struct Place {
        double x, y, angle, scaleX, scaleY, offsetX, offsetY;
        int32_t frame;
        bool flipX, flipY;
    };
    void addCopies(int32_t count);
    void show();

    rt::Value graphic_;
    int32_t length_ = 0;
    double alpha_;
    double diff_;
    int32_t counter_ = 0;
    std::deque<Place> places_;
};
