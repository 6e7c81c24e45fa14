#pragma once

#include "engine/audio/FlxSoundFrontEnd.h"

// FlxG.sound as scripts see it: the engine's sound front end, with sounds and music given by file
// path read through the file facade instead of by embedded asset name. Owns nothing.
class HscriptSoundFrontEndWrapper : public rt::Object {
    RT_CLASS(HscriptSoundFrontEndWrapper)
  public:
    explicit HscriptSoundFrontEndWrapper(FlxSoundFrontEnd* wrapping) : wrapping(wrapping) {}

    rt::Ref<FlxSoundFrontEnd> wrapping;

    FlxSoundGroup* get_defaultMusicGroup() const;
    FlxSoundGroup* set_defaultMusicGroup(FlxSoundGroup* group);
    FlxSoundGroup* get_defaultSoundGroup() const;
    FlxSoundGroup* set_defaultSoundGroup(FlxSoundGroup* group);
    FlxSoundList* get_list() const;
    FlxSound* get_music() const;
    FlxSound* set_music(FlxSound* music);

    FlxSound* load(rt::Value sound, double volume, bool looped, rt::Value group, bool autoDestroy,
                   bool autoPlay, rt::Value url, rt::Value onComplete);
    FlxSound* play(rt::Value sound, double volume, bool looped, rt::Value group, bool autoDestroy,
                   rt::Value onComplete);
    void playMusic(rt::Value music, double volume, bool looped, rt::Value group);
    void pause();
    void resume();

  private:
    FlxSoundFrontEnd& front() const;
};
