#pragma once

#include "engine/audio/FlxSound.h"

#include <vector>

// Sounds sharing a volume (music, sound effects).
class FlxSoundGroup : public rt::Object {
    RT_CLASS(FlxSoundGroup)
  public:
    explicit FlxSoundGroup(double volume = 1) : volume_(volume) {}

    // Moves the sound out of any other group; false when it is already here.
    bool add(FlxSound* sound);
    bool remove(FlxSound* sound);
    void pause();
    void resume();
    double get_volume() const { return volume_; }
    double set_volume(double v);
    rt::Value get_sounds() const;
    const std::vector<rt::Ref<FlxSound>>& sounds() const { return sounds_; }

  private:
    std::vector<rt::Ref<FlxSound>> sounds_;
    double volume_;
};
