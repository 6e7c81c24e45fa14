/*
 * Holds sounds by reference, with no null and no duplicates let in through add; destroySounds
 * drops them through remove, sparing persistent ones unless forced.
 */
#include "engine/audio/FlxSoundList.h"

FlxSound* FlxSoundList::add(FlxSound* sound) {
    // A null or already listed sound changes nothing, and the argument comes back either way.
    if (sound && !contains(sound)) members_.push_back(sound);
    return sound;
}

FlxSound* FlxSoundList::remove(FlxSound* sound, bool) {
    rt::Ref<FlxSound> keep(sound);
    while (members_.remove(sound)) {
    }
    return sound;
}

bool FlxSoundList::contains(const FlxSound* sound) const {
    return members_.contains(const_cast<FlxSound*>(sound));
}

void FlxSoundList::forEach(rt::Value fn) {
    for (auto& s : members_.toVector())
        rt::callValue(fn, {rt::Value(s)});
}

void FlxSoundList::destroySounds(bool force) {
    // Walks toVector() rather than members_ itself, because remove shortens members_ during the
    // loop.
    for (auto& s : members_.toVector()) {
        if (!force && s->persist) continue;
        s->destroy();
        remove(s.get(), true);
    }
}

RT_REFLECT(FlxSoundList, "FlxSoundList", "flixel.system.frontEnds.SoundFrontEnd.FlxSoundList") {
    b.property("length", &FlxSoundList::get_length)
        .property("members", &FlxSoundList::get_members)
        .method("add", &FlxSoundList::add)
        .method("remove", &FlxSoundList::remove, {false})
        .method("forEach", &FlxSoundList::forEach);
}
