/*
 * Computes playback from a shared clock: settle folds the time passed since the last call into the
 * stored position, and the other methods call it first, so a change applies only from the present
 * moment on.
 */
#include "engine/audio/NullAudioVoice.h"

#include <cmath>

void NullAudioVoice::settle() const {
    if (!playing_) return;
    double pos = base_ + (*clock_ - clockAtBase_) * 1000;
    clockAtBase_ = *clock_;
    if (length_ <= 0 || pos < length_) {
        base_ = pos;
        return;
    }
    if (looping_) {
        // With a length of 1000 ms, a position of 2200 gives 2.2 laps: two loops are counted and
        // 200 ms remains.
        double laps = pos / length_; // a script may seek anywhere, NaN included
        loops_ += laps >= 1 && laps < 1e18 ? int64_t(laps) : 0;
        base_ = std::fmod(pos, length_);
    } else {
        base_ = 0;
        playing_ = false;
        ended_ = true;
    }
}

void NullAudioVoice::play() {
    settle();
    ended_ = false;
    // settle leaves the base clock alone while paused, so it is moved here to keep the pause out
    // of the position.
    clockAtBase_ = *clock_;
    playing_ = true;
}

void NullAudioVoice::pause() {
    settle();
    playing_ = false;
}

bool NullAudioVoice::playing() const {
    settle();
    return playing_;
}

double NullAudioVoice::time() const {
    settle();
    return base_;
}

void NullAudioVoice::seek(double ms) {
    settle();
    base_ = std::fmax(0, length_ > 0 ? std::fmin(ms, length_) : 0);
    clockAtBase_ = *clock_;
}

void NullAudioVoice::setLooping(bool looping) {
    settle();
    looping_ = looping;
}

int64_t NullAudioVoice::loopsDone() const {
    settle();
    return loops_;
}

bool NullAudioVoice::ended() const {
    settle();
    return ended_;
}
