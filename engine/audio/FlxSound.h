#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/audio/Sound.h"

#include <memory>

class FlxSoundGroup;

// A sound with its playing state. Every call is accepted before a sound is loaded (the empty
// sound plays nothing and keeps its time at 0).
class FlxSound : public rt::Object {
    RT_CLASS(FlxSound)
  public:
    FlxSound() = default;
    ~FlxSound() override;

    bool autoDestroy = false;
    // Kept when the state changes (music is).
    bool persist = false;
    bool exists = true;
    // Called with no arguments at the end of each loop, and at the end of a sound that stops.
    rt::Value onComplete;

    // From a Sound object or a file path.
    FlxSound* loadEmbedded(rt::Value sound, bool looped, bool autoDestroy, rt::Value onComplete);
    // Already playing: nothing unless forceRestart. Paused: resumes. Otherwise starts at startTime (ms).
    FlxSound* play(bool forceRestart, double startTime);
    FlxSound* pause();
    FlxSound* resume();
    FlxSound* stop();
    // The window's focus: losing it pauses the sound; gaining it resumes only what the loss paused.
    void onFocusLost();
    void onFocus();
    FlxSound* fadeIn(double duration, double from, double to, rt::Value onComplete);
    FlxSound* fadeOut(double duration, double to, rt::Value onComplete);

    double get_time() const;
    double set_time(double ms);
    double get_length() const { return sound_ ? sound_->get_length() : 0; }
    double get_volume() const { return volume_; }
    double set_volume(double v);
    bool get_looped() const { return looped_; }
    bool set_looped(bool looped);
    bool get_playing() const { return voice_ && voice_->playing(); }
    bool get_paused() const { return paused_; }
    FlxSoundGroup* get_group() const;
    FlxSoundGroup* set_group(FlxSoundGroup* group);

    // Fades, loop and end callbacks; the front end calls it once per frame.
    void update(double elapsed);
    // Volume times the group's and the front end's (zero when muted).
    void updateGain();
    void destroy() override;

  private:
    friend class FlxSoundGroup;
    struct Fade {
        bool active = false;
        double from = 0, to = 0, duration = 0, elapsed = 0;
        rt::Value onComplete;
    };
    void startFade(double duration, double from, double to, rt::Value callback);
    void finished();

    rt::Ref<Sound> sound_;
    std::unique_ptr<AudioVoice> voice_;
    rt::Weak<FlxSoundGroup> group_;
    double volume_ = 1;
    bool looped_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool focusPaused_ = false;
    int64_t loopsSeen_ = 0;
    Fade fade_;
};
