/*
 * Keeps the sounds that share one volume, with membership recorded on both sides: the group holds
 * references in sounds_, and a sound's group_ points back. add and remove change both sides
 * together and then refresh the sound's gain, as set_volume does for the whole group.
 */
#include "engine/audio/FlxSoundGroup.h"

#include "runtime/Array.h"

#include <algorithm>

bool FlxSoundGroup::add(FlxSound* sound) {
    if (!sound || std::any_of(sounds_.begin(), sounds_.end(), [&](auto& s) { return s.get() == sound; }))
        return false;
    // Leaving the old group comes first, since its remove clears group_ and would otherwise wipe
    // the new link.
    if (auto* old = sound->group_.get()) old->remove(sound);
    sounds_.emplace_back(sound);
    sound->group_.reset(this);
    sound->updateGain();
    return true;
}

bool FlxSoundGroup::remove(FlxSound* sound) {
    auto it = std::find_if(sounds_.begin(), sounds_.end(), [&](auto& s) { return s.get() == sound; });
    if (it == sounds_.end()) return false;
    // Erasing may drop the last reference, so this one keeps the sound alive for the two calls
    // below.
    rt::Ref<FlxSound> keep = *it;
    sounds_.erase(it);
    keep->group_.reset(nullptr);
    keep->updateGain();
    return true;
}

void FlxSoundGroup::pause() {
    for (auto& s : sounds_)
        s->pause();
}

void FlxSoundGroup::resume() {
    for (auto& s : sounds_)
        s->resume();
}

double FlxSoundGroup::set_volume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    for (auto& s : sounds_)
        s->updateGain();
    return volume_;
}

rt::Value FlxSoundGroup::get_sounds() const {
    auto a = rt::make<rt::Array>();
    for (auto& s : sounds_)
        a->push(rt::Value(s));
    return rt::Value(a);
}

RT_REFLECT(FlxSoundGroup, "FlxSoundGroup", "flixel.sound.FlxSoundGroup") {
    b.ctor<double>({1.0})
        .property("volume", &FlxSoundGroup::get_volume, &FlxSoundGroup::set_volume)
        .property("sounds", &FlxSoundGroup::get_sounds)
        .method("add", &FlxSoundGroup::add)
        .method("remove", &FlxSoundGroup::remove)
        .method("pause", &FlxSoundGroup::pause)
        .method("resume", &FlxSoundGroup::resume);
}
