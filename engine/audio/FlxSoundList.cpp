#include "engine/audio/FlxSoundList.h"

#include "runtime/Array.h"

#include <algorithm>

FlxSound* FlxSoundList::add(FlxSound* sound) {
    if (sound && !contains(sound)) members_.emplace_back(sound);
    return sound;
}

FlxSound* FlxSoundList::remove(FlxSound* sound, bool) {
    rt::Ref<FlxSound> keep(sound);
    members_.erase(
        std::remove_if(members_.begin(), members_.end(), [&](auto& s) { return s.get() == sound; }),
        members_.end());
    return sound;
}

bool FlxSoundList::contains(const FlxSound* sound) const {
    return std::any_of(members_.begin(), members_.end(), [&](auto& s) { return s.get() == sound; });
}

rt::Value FlxSoundList::get_members() const {
    auto a = rt::make<rt::Array>();
    for (auto& s : members_)
        a->push(rt::Value(s));
    return rt::Value(a);
}

void FlxSoundList::forEach(rt::Value fn) {
    auto snapshot = members_;
    for (auto& s : snapshot)
        rt::callValue(fn, {rt::Value(s)});
}

void FlxSoundList::destroySounds(bool force) {
    auto snapshot = members_;
    for (auto& s : snapshot) {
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
