/*
 * Plays one loaded sound through a voice made by the current device, and tracks what the voice
 * alone does not tell: whether it was paused or started, which loops were reported and how a fade
 * stands. Loading replaces the voice, and play, pause, resume and stop steer it. The per-frame
 * update moves the fade and then reports loops and the end through script callbacks. Those
 * callbacks may load, restart or destroy this same sound, so state is settled before each call and
 * checked again after it.
 */
#include "engine/audio/FlxSound.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/FlxSoundGroup.h"
#include "engine/core/FlxG.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

#include <algorithm>

FlxSound::~FlxSound() = default;

FlxSound* FlxSound::loadEmbedded(rt::Value sound, bool looped, bool autoDestroy, rt::Value onComplete) {
    // Resolved before anything else changes, so an unplayable type throws while the old sound is
    // still intact.
    rt::Ref<Sound> data;
    if (sound.isString()) {
        // A path that names no readable sound plays nothing, as an empty sound does.
        try {
            data = Sound::fromFile(sound.asString());
        } catch (const rt::Error& e) {
            RT_LOG(std::string(e.what()) + "; it plays nothing");
        }
    } else if (auto* s = sound.as<Sound>())
        data = s;
    else if (!sound.isNull())
        throw rt::Error(std::string("FlxSound.loadEmbedded: cannot play a ") + sound.typeName());
    voice_.reset();
    fade_ = Fade{}; // a fade of what played before does not reach the new sound
    sound_ = data;
    if (sound_) voice_ = FlxSoundFrontEnd::currentDevice().createVoice(sound_);
    looped_ = looped;
    this->autoDestroy = autoDestroy;
    this->onComplete = std::move(onComplete);
    paused_ = started_ = false;
    loopsSeen_ = 0;
    if (voice_) voice_->setLooping(looped_);
    // The new voice knows nothing of the volume, group or master level set earlier.
    updateGain();
    return this;
}

FlxSound* FlxSound::play(bool forceRestart, double startTime) {
    if (!voice_ || !exists) return this;
    if (!forceRestart && voice_->playing()) return this;
    // A resumed sound goes on from where it was paused; startTime is ignored.
    if (!forceRestart && paused_) return resume();
    voice_->seek(startTime);
    voice_->play();
    paused_ = false;
    started_ = true;
    // Loops the voice counted before this start must not be reported as new ones.
    loopsSeen_ = voice_->loopsDone();
    return this;
}

// Only a playing sound becomes paused, so a later resume cannot start one that was stopped or
// never played.
FlxSound* FlxSound::pause() {
    if (voice_ && voice_->playing()) {
        voice_->pause();
        paused_ = true;
    }
    return this;
}

FlxSound* FlxSound::resume() {
    if (voice_ && paused_) {
        voice_->play();
        paused_ = false;
        started_ = true;
    }
    return this;
}

// The pause goes through pause(), so paused_ is set too, and focusPaused_ remembers that the focus
// caused it.
void FlxSound::onFocusLost() {
    focusPaused_ = get_playing();
    if (focusPaused_) pause();
}

void FlxSound::onFocus() {
    // A sound paused by hand while the window was away stays paused.
    if (focusPaused_ && paused_) resume();
    focusPaused_ = false;
}

FlxSound* FlxSound::stop() {
    if (voice_) {
        voice_->pause();
        voice_->seek(0);
    }
    // With paused_ cleared the next play starts at its startTime instead of resuming; with
    // started_ cleared update does not take the stop for an end.
    paused_ = started_ = false;
    return this;
}

// Replaces a running fade without calling its callback. The starting volume applies at once, and a
// negative duration counts as 0, which finishes at the next update.
void FlxSound::startFade(double duration, double from, double to, rt::Value callback) {
    fade_ = Fade{true, from, to, std::max(0.0, duration), 0, std::move(callback)};
    set_volume(from);
}

FlxSound* FlxSound::fadeIn(double duration, double from, double to, rt::Value callback) {
    if (!get_playing()) play(false, 0);
    startFade(duration, from, to, std::move(callback));
    return this;
}

// Starts from the current volume. Reaching the target does not stop the sound; it plays on at that
// level unless the callback stops it.
FlxSound* FlxSound::fadeOut(double duration, double to, rt::Value callback) {
    startFade(duration, volume_, to, std::move(callback));
    return this;
}

double FlxSound::get_time() const {
    return voice_ ? voice_->time() : 0;
}

double FlxSound::set_time(double ms) {
    if (voice_) voice_->seek(ms);
    return ms;
}

// Does not cancel a fade: while one is active, the next update sets the volume again.
double FlxSound::set_volume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    updateGain();
    return volume_;
}

bool FlxSound::set_looped(bool looped) {
    looped_ = looped;
    if (voice_) voice_->setLooping(looped);
    return looped;
}

FlxSoundGroup* FlxSound::get_group() const {
    return group_.get();
}

// Membership is left to the group's add and remove; group_ is not written here.
FlxSoundGroup* FlxSound::set_group(FlxSoundGroup* group) {
    if (group)
        group->add(this);
    else if (auto* g = group_.get())
        g->remove(this);
    return group;
}

// A missing group or front end counts as 1. Volume 0.5, group 0.8 and master 0.5 give a gain of
// 0.2. Call it after any of these factors changes, since the voice holds only the product.
void FlxSound::updateGain() {
    if (!voice_) return;
    double gain =
        volume_ * (group_ ? group_->get_volume() : 1.0) * (FlxG::sound ? FlxG::sound->masterGain() : 1.0);
    voice_->setGain(gain);
}

void FlxSound::update(double elapsed) {
    rt::Ref<FlxSound> keep(this); // callbacks may drop the last other reference
    if (fade_.active) {
        fade_.elapsed += elapsed;
        // A fade from 0 to 1 over 2, with 0.5 elapsed, has t = 0.25 and so volume 0.25. Duration 0
        // gives t = 1 without dividing by zero.
        double t = fade_.duration > 0 ? std::min(1.0, fade_.elapsed / fade_.duration) : 1.0;
        set_volume(fade_.from + (fade_.to - fade_.from) * t);
        if (t >= 1) {
            // Switched off before the callback runs, so that a new fade started there is not wiped
            // out.
            fade_.active = false;
            rt::Value cb = std::move(fade_.onComplete);
            if (!cb.isNull()) rt::callValue(cb, {});
        }
    }
    // The fade callback may have destroyed the sound or left it without a voice.
    if (!voice_ || isDestroyed()) return;
    // One call per wrap, even when a long frame holds several: with 2 seen and 4 done, onComplete
    // runs twice unless a call destroys the sound.
    for (int64_t loops = voice_->loopsDone(); loopsSeen_ < loops && !isDestroyed(); ++loopsSeen_)
        if (!onComplete.isNull()) rt::callValue(onComplete, {});
    if (started_ && voice_ && voice_->ended()) finished();
}

void FlxSound::finished() {
    // Cleared before the callback, so onComplete can start the sound again and keep the flags play
    // sets.
    started_ = paused_ = false;
    if (!onComplete.isNull()) rt::callValue(onComplete, {});
    if (autoDestroy) destroy();
}

void FlxSound::destroy() {
    // Leaves the group first, while the object is still whole.
    if (auto* g = group_.get()) g->remove(this);
    voice_.reset();
    sound_ = nullptr;
    onComplete = fade_.onComplete = rt::Value();
    fade_.active = false;
    exists = false;
    rt::Object::destroy();
}

RT_REFLECT(FlxSound, "FlxSound", "flixel.sound.FlxSound") {
    b.ctor<>()
        .field("autoDestroy", &FlxSound::autoDestroy)
        .field("persist", &FlxSound::persist)
        .field("exists", &FlxSound::exists)
        .field("onComplete", &FlxSound::onComplete)
        .property("time", &FlxSound::get_time, &FlxSound::set_time)
        .property("length", &FlxSound::get_length)
        .property("volume", &FlxSound::get_volume, &FlxSound::set_volume)
        .property("looped", &FlxSound::get_looped, &FlxSound::set_looped)
        .property("playing", &FlxSound::get_playing)
        .property("paused", &FlxSound::get_paused)
        .property("group", &FlxSound::get_group, &FlxSound::set_group)
        .method("loadEmbedded", &FlxSound::loadEmbedded, {false, false, rt::Value()})
        .method("play", &FlxSound::play, {false, 0.0})
        .method("pause", &FlxSound::pause)
        .method("resume", &FlxSound::resume)
        .method("stop", &FlxSound::stop)
        .method("fadeIn", &FlxSound::fadeIn, {1.0, 0.0, 1.0, rt::Value()})
        .method("fadeOut", &FlxSound::fadeOut, {1.0, 0.0, rt::Value()})
        .method("update", &FlxSound::update)
        .method("destroy", &FlxSound::destroy);
}
