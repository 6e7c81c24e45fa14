/*
 * Owns the sound device and oversees the music and the list of other sounds. Playing creates or
 * reuses a FlxSound, loads it, puts it in a group and starts it; update then advances the device
 * and each sound once per frame. Master volume and mute reach the voices only through applyGains,
 * because each voice holds an already multiplied gain. Music is held apart from the list, so
 * operations on all sounds handle it separately.
 */
#include "engine/audio/FlxSoundFrontEnd.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/FlxG.h"
#include "runtime/Log.h"

#include <algorithm>

FlxSoundFrontEnd::FlxSoundFrontEnd(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

// Lets sounds be loaded before the front end exists: they get voices on a silent device that lives
// as long as the program.
AudioDevice& FlxSoundFrontEnd::currentDevice() {
    if (FlxG::sound) return FlxG::sound->device();
    static NullAudioDevice fallback;
    return fallback;
}

// Only the reference changes; nothing is stopped or destroyed on the former music here.
FlxSound* FlxSoundFrontEnd::set_music(FlxSound* music) {
    music_ = music;
    return music;
}

double FlxSoundFrontEnd::set_volume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    applyGains();
    return volume_;
}

bool FlxSoundFrontEnd::set_muted(bool muted) {
    muted_ = muted;
    applyGains();
    return muted;
}

void FlxSoundFrontEnd::applyGains() {
    if (music_) music_->updateGain();
    for (auto* s : list->members())
        s->updateGain();
}

// Reuses the living music object, so script references to it stay valid across songs. Loading
// clears its old onComplete and sets autoDestroy to false, so the object survives the end of a
// song.
void FlxSoundFrontEnd::playMusic(rt::Value music, double volume, bool looped, FlxSoundGroup* group) {
    if (!music_ || music_->isDestroyed())
        music_ = rt::make<FlxSound>();
    else
        music_->stop();
    music_->loadEmbedded(music, looped, false, rt::Value());
    music_->set_volume(volume);
    music_->persist = true;
    (group ? group : defaultMusicGroup.get())->add(music_.get());
    music_->play(false, 0);
}

FlxSound* FlxSoundFrontEnd::load(rt::Value sound, double volume, bool looped, FlxSoundGroup* group,
                                 bool autoDestroy, bool autoPlay, rt::Value url, rt::Value onComplete,
                                 rt::Value onLoad) {
    // Checked first, so a null sound creates nothing and the caller gets null.
    if (sound.isNull()) {
        // Sounds come from files the game has read, never straight from the network.
        RT_LOG(url.isNull() ? "FlxG.sound.load() needs a sound to load"
                            : "FlxG.sound.load(): sounds cannot be loaded from a web address");
        return nullptr;
    }
    auto s = rt::make<FlxSound>();
    s->loadEmbedded(sound, looped, autoDestroy, onComplete);
    (group ? group : defaultSoundGroup.get())->add(s.get());
    // Set before autoPlay, so the first audio heard already has the right level.
    s->set_volume(volume);
    list->add(s.get());
    if (autoPlay) s->play(false, 0);
    // Loading is done by now, so onLoad runs before load returns, and after any automatic start.
    if (!onLoad.isNull()) rt::callValue(onLoad, {});
    return s.get();
}

FlxSound* FlxSoundFrontEnd::play(rt::Value sound, double volume, bool looped, FlxSoundGroup* group,
                                 bool autoDestroy, rt::Value onComplete) {
    return load(sound, volume, looped, group, autoDestroy, true, rt::Value(), onComplete, rt::Value());
}

// Walks the live list, so fn must not add or remove sounds; update, which runs script callbacks,
// walks a copy instead.
void FlxSoundFrontEnd::forEachSound(const std::function<void(FlxSound&)>& fn) {
    if (music_) fn(*music_);
    for (auto* s : list->members())
        fn(*s);
}

void FlxSoundFrontEnd::pause() {
    forEachSound([](FlxSound& s) { s.pause(); });
}

// Resumes every paused sound, including those a script paused one by one; onFocus is the narrower
// form.
void FlxSoundFrontEnd::resume() {
    forEachSound([](FlxSound& s) { s.resume(); });
}

void FlxSoundFrontEnd::onFocusLost() {
    forEachSound([](FlxSound& s) { s.onFocusLost(); });
}

void FlxSoundFrontEnd::onFocus() {
    forEachSound([](FlxSound& s) { s.onFocus(); });
}

void FlxSoundFrontEnd::destroySounds(bool forceDestroy) {
    list->destroySounds(forceDestroy);
    // playMusic marks its music persist, so that music outlives a plain call and goes only with
    // forceDestroy.
    if (music_ && (forceDestroy || !music_->persist)) {
        music_->destroy();
        music_ = nullptr;
    }
}

void FlxSoundFrontEnd::update(double elapsed) {
    // The device moves first, so the sounds read positions and ends that belong to this frame.
    device_->update(elapsed);
    if (music_) music_->update(elapsed);
    // Callbacks may change the list, hence the copy. A sound added during the walk gets its first
    // update next frame, and one destroyed by an earlier callback is skipped but still removed.
    for (auto& s : list->members().toVector()) {
        if (!s->isDestroyed()) s->update(elapsed);
        if (s->isDestroyed()) list->remove(s.get(), true); // one-shots that freed themselves
    }
}

// The braces give defaults for trailing arguments. autoDestroy defaults to true for play and false
// for load, so one-shots free themselves while loaded sounds can be played again.
RT_REFLECT(FlxSoundFrontEnd, "SoundFrontEnd", "flixel.system.frontEnds.SoundFrontEnd") {
    b.field("list", &FlxSoundFrontEnd::list)
        .field("defaultMusicGroup", &FlxSoundFrontEnd::defaultMusicGroup)
        .field("defaultSoundGroup", &FlxSoundFrontEnd::defaultSoundGroup)
        .property("music", &FlxSoundFrontEnd::get_music, &FlxSoundFrontEnd::set_music)
        .property("volume", &FlxSoundFrontEnd::get_volume, &FlxSoundFrontEnd::set_volume)
        .property("muted", &FlxSoundFrontEnd::get_muted, &FlxSoundFrontEnd::set_muted)
        .method("playMusic", &FlxSoundFrontEnd::playMusic, {1.0, true, rt::Value()})
        .method("load", &FlxSoundFrontEnd::load,
                {rt::Value(), 1.0, false, rt::Value(), false, false, rt::Value(), rt::Value(), rt::Value()})
        .method("play", &FlxSoundFrontEnd::play, {1.0, false, rt::Value(), true, rt::Value()})
        .method("pause", &FlxSoundFrontEnd::pause)
        .method("resume", &FlxSoundFrontEnd::resume)
        .method("toggleMuted", &FlxSoundFrontEnd::toggleMuted)
        .method("changeVolume", &FlxSoundFrontEnd::changeVolume)
        .method("destroy", &FlxSoundFrontEnd::destroySounds, {false});
}
