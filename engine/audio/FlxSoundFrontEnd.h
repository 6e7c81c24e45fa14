#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/FlxSoundGroup.h"
#include "engine/audio/FlxSoundList.h"

#include <functional>

// FlxG.sound: music, one-shot sounds, groups, master volume and mute.
class FlxSoundFrontEnd : public rt::Object {
    RT_CLASS(FlxSoundFrontEnd)
  public:
    explicit FlxSoundFrontEnd(std::unique_ptr<AudioDevice> device);

    rt::Ref<FlxSoundList> list = rt::make<FlxSoundList>();
    rt::Ref<FlxSoundGroup> defaultMusicGroup = rt::make<FlxSoundGroup>();
    rt::Ref<FlxSoundGroup> defaultSoundGroup = rt::make<FlxSoundGroup>();

    FlxSound* get_music() const { return music_.get(); }
    FlxSound* set_music(FlxSound* music);
    double get_volume() const { return volume_; }
    double set_volume(double v);
    bool get_muted() const { return muted_; }
    bool set_muted(bool muted);
    void toggleMuted() { set_muted(!muted_); }
    void changeVolume(double amount) { set_volume(volume_ + amount); }
    // What every sound's gain is multiplied by.
    double masterGain() const { return muted_ ? 0 : volume_; }

    // The music survives state switches; a new call replaces what plays.
    void playMusic(rt::Value music, double volume, bool looped, FlxSoundGroup* group);
    FlxSound* load(rt::Value sound, double volume, bool looped, FlxSoundGroup* group, bool autoDestroy,
                   bool autoPlay, rt::Value url, rt::Value onComplete, rt::Value onLoad);
    // A one-shot that frees itself when it ends (unless autoDestroy is false).
    FlxSound* play(rt::Value sound, double volume, bool looped, FlxSoundGroup* group, bool autoDestroy,
                   rt::Value onComplete);
    void pause();
    void resume();
    // The window's focus: only the sounds the loss paused play again on the gain.
    void onFocusLost();
    void onFocus();
    // Drops the sounds of the state that ends; the music too when it is not persistent or when forced.
    void destroySounds(bool forceDestroy);
    void update(double elapsed);

    AudioDevice& device() { return *device_; }
    // The running front end's device, or a shared null device before there is one.
    static AudioDevice& currentDevice();

  private:
    void applyGains();
    // The music, then the listed sounds.
    void forEachSound(const std::function<void(FlxSound&)>& fn);
    std::unique_ptr<AudioDevice> device_;
    rt::Ref<FlxSound> music_;
    double volume_ = 1;
    bool muted_ = false;
};
