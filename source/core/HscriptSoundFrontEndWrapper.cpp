/*
 * Forwards sound calls from scripts to the engine's front end held in `wrapping`. Calls that take
 * a sound first turn a path string into a loaded sound through QTBAssets, so the engine gets a
 * sound object and not a name to look up. Every forwarding method goes through front(), which
 * raises an error when nothing is wrapped. The registration at the end sets the names and default
 * arguments that scripts see.
 */
#include "source/core/HscriptSoundFrontEndWrapper.h"

#include "source/core/QTBAssets.h"

#include "engine/audio/Sound.h"

namespace {
// A path is read through the facade; sound objects and asset classes pass unchanged.
rt::Value soundFrom(const rt::Value& sound) {
    // An error raised by getSound is not caught here, so a path that cannot be read ends the
    // script's call before the engine is reached.
    return sound.isString() ? rt::Value(QTBAssets::getSound(sound.asString())) : sound;
}
FlxSoundGroup* groupFrom(const rt::Value& group) {
    return group.as<FlxSoundGroup>();
}
} // namespace

// Checked on each call and not once in the constructor, because `wrapping` is a registered field
// that a script can replace or set to null at any time.
FlxSoundFrontEnd& HscriptSoundFrontEndWrapper::front() const {
    if (!wrapping) throw rt::Error("FlxG.sound wraps no sound front end");
    return *wrapping;
}

FlxSoundGroup* HscriptSoundFrontEndWrapper::get_defaultMusicGroup() const {
    return front().defaultMusicGroup.get();
}
// Returns the group it was given, so an assignment in a script has the assigned value as its
// result.
FlxSoundGroup* HscriptSoundFrontEndWrapper::set_defaultMusicGroup(FlxSoundGroup* group) {
    front().defaultMusicGroup = group;
    return group;
}
FlxSoundGroup* HscriptSoundFrontEndWrapper::get_defaultSoundGroup() const {
    return front().defaultSoundGroup.get();
}
FlxSoundGroup* HscriptSoundFrontEndWrapper::set_defaultSoundGroup(FlxSoundGroup* group) {
    front().defaultSoundGroup = group;
    return group;
}
FlxSoundList* HscriptSoundFrontEndWrapper::get_list() const {
    return front().list.get();
}
FlxSound* HscriptSoundFrontEndWrapper::get_music() const {
    return front().get_music();
}
// Unlike the group setters, this returns what the engine's setter returns, not the argument.
FlxSound* HscriptSoundFrontEndWrapper::set_music(FlxSound* music) {
    return front().set_music(music);
}

FlxSound* HscriptSoundFrontEndWrapper::load(rt::Value sound, double volume, bool looped, rt::Value group,
                                            bool autoDestroy, bool autoPlay, rt::Value url,
                                            rt::Value onComplete) {
    // The url goes on as given, without the facade. The engine's last parameter is not offered to
    // scripts and is passed as null.
    return front().load(soundFrom(sound), volume, looped, groupFrom(group), autoDestroy, autoPlay, url,
                        onComplete, rt::Value());
}

FlxSound* HscriptSoundFrontEndWrapper::play(rt::Value sound, double volume, bool looped, rt::Value group,
                                            bool autoDestroy, rt::Value onComplete) {
    return front().play(soundFrom(sound), volume, looped, groupFrom(group), autoDestroy, onComplete);
}

void HscriptSoundFrontEndWrapper::playMusic(rt::Value music, double volume, bool looped, rt::Value group) {
    front().playMusic(soundFrom(music), volume, looped, groupFrom(group));
}

void HscriptSoundFrontEndWrapper::pause() {
    front().pause();
}
void HscriptSoundFrontEndWrapper::resume() {
    front().resume();
}

RT_REFLECT(HscriptSoundFrontEndWrapper, "HscriptSoundFrontEndWrapper", "HscriptSoundFrontEndWrapper") {
    using W = HscriptSoundFrontEndWrapper;
    // The lists hold defaults for the trailing parameters, so the sound itself must be given. With
    // a path alone, play runs once at volume 1 and destroys itself, while playMusic loops. C++
    // callers get no defaults and must pass every argument.
    b.ctor<FlxSoundFrontEnd*>()
        .field("wrapping", &W::wrapping)
        .property("defaultMusicGroup", &W::get_defaultMusicGroup, &W::set_defaultMusicGroup)
        .property("defaultSoundGroup", &W::get_defaultSoundGroup, &W::set_defaultSoundGroup)
        .property("list", &W::get_list)
        .property("music", &W::get_music, &W::set_music)
        .method("load", &W::load, {1.0, false, rt::Value(), false, false, rt::Value(), rt::Value()})
        .method("play", &W::play, {1.0, false, rt::Value(), true, rt::Value()})
        .method("playMusic", &W::playMusic, {1.0, true, rt::Value()})
        .method("pause", &W::pause)
        .method("resume", &W::resume);
}
