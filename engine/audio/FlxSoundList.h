#pragma once

#include "engine/audio/FlxSound.h"

// FlxG.sound.list: the sounds the front end updates each frame.
class FlxSoundList : public rt::Object {
    RT_CLASS(FlxSoundList)
  public:
    FlxSound* add(FlxSound* sound);
    FlxSound* remove(FlxSound* sound, bool splice);
    bool contains(const FlxSound* sound) const;
    int32_t get_length() const { return int32_t(members_.size()); }
    const rt::ListOf<FlxSound>& get_members() const { return members_; }
    void forEach(rt::Value fn);
    // Destroys and drops every sound that is not persistent (all of them when forced).
    void destroySounds(bool force);
    const rt::ListOf<FlxSound>& members() const { return members_; }

  private:
    rt::ListOf<FlxSound> members_;
};
