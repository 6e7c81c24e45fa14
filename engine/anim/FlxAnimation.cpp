/*
 * Moves a position through a list of sprite frame indices as time passes and tells the owning
 * controller about each change. curFrame_ is the position in the list and curIndex_ the sprite
 * frame found there; after construction both change only in set_curFrame. A new animation is
 * paused and finished, so update does nothing until play has started it.
 */
#include "engine/anim/FlxAnimation.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"

FlxAnimation::FlxAnimation(FlxAnimationController* parent, std::string name, std::vector<int32_t> frames,
                           double frameRate, bool looped, bool flipX, bool flipY)
    : name(std::move(name)), looped(looped), flipX(flipX), flipY(flipY), parent_(parent) {
    for (int32_t f : frames)
        this->frames.push_back(f);
    set_frameRate(frameRate);
    if (!this->frames.empty()) curIndex_ = this->frames[0];
}

// Derives the delay that update works with: a rate of 24 gives about 0.0417 s. Zero or a negative
// rate gives 0, which marks a still.
double FlxAnimation::set_frameRate(double rate) {
    frameRate_ = rate;
    delay = rate > 0 ? 1.0 / rate : 0;
    return rate;
}

// Returns the requested value even when another position was chosen. An empty list changes
// nothing.
int32_t FlxAnimation::set_curFrame(int32_t frame) {
    int32_t last = get_numFrames() - 1;
    if (last < 0) return frame;
    if (frame < 0) {
        // A reversed run that does not loop ends by stepping below 0. Any other negative value
        // asks for a random frame.
        if (reversed && !looped) {
            curFrame_ = 0;
            setFinished();
        } else {
            curFrame_ = FlxG::random ? FlxG::random->intRange(0, last, rt::Value()) : 0;
        }
    } else if (frame > last) {
        if (looped) {
            // Wraps from the start of the list and not from loopPoint: with 4 frames, 5 becomes 1.
            curFrame_ = frame % (last + 1);
        } else {
            // The position is set before setFinished because the finish callback may play this
            // animation again, and a later assignment would overwrite its new position.
            curFrame_ = last;
            setFinished();
        }
    } else {
        curFrame_ = frame;
    }
    curIndex_ = frames[size_t(curFrame_)];
    // The controller reads curIndex_ in this call, so it has to be up to date by now.
    if (auto* p = parent_.get()) p->frameChanged(*this);
    return frame;
}

// Reports the end once per run. stop sets the flag directly, so stopping does not call the finish
// callback.
void FlxAnimation::setFinished() {
    if (finished) return;
    finished = true;
    if (auto* p = parent_.get()) p->animationFinished(*this);
}

void FlxAnimation::play(bool force, bool playReversed, int32_t frame) {
    // Repeated calls in the same direction let a running animation go on instead of restarting it
    // each time.
    if (!force && !finished && reversed == playReversed) {
        paused = false;
        return;
    }
    reversed = playReversed;
    paused = false;
    frameTimer_ = 0;
    // Already true for a still, so setFinished would return early; the end of play therefore tells
    // the controller itself.
    finished = delay == 0;
    int32_t last = get_numFrames() - 1;
    if (last < 0) return;
    if (frame < 0) {
        set_curFrame(FlxG::random ? FlxG::random->intRange(0, last, rt::Value()) : 0);
    } else {
        if (frame > last) frame = last;
        // A start frame counts from the beginning of the run: reversed over 4 frames, 1 means
        // position 2.
        set_curFrame(reversed ? last - frame : frame);
    }
    // A still (frame rate 0) is finished as soon as it shows.
    if (finished)
        if (auto* p = parent_.get()) p->animationFinished(*this);
}

void FlxAnimation::stop() {
    finished = true;
    paused = true;
}

void FlxAnimation::reset() {
    stop();
    set_curFrame(reversed ? get_numFrames() - 1 : 0);
}

void FlxAnimation::finish() {
    stop();
    set_curFrame(reversed ? 0 : get_numFrames() - 1);
}

void FlxAnimation::update(double elapsed) {
    if (delay == 0 || finished || paused) return;
    frameTimer_ += elapsed;
    // A long step can pass several frames: with a delay of 0.1, an elapsed 0.25 advances two and
    // keeps 0.05. finished is tested again because set_curFrame can end the run.
    while (frameTimer_ > delay && !finished) {
        frameTimer_ -= delay;
        int32_t last = get_numFrames() - 1;
        // A looping run jumps between loopPoint and the last frame: 4 frames with loopPoint 1 go 0
        // 1 2 3 1 2 3, or 3 2 1 3 2 1 reversed. Without looping, the step past the edge makes
        // set_curFrame finish, so the last frame is held for a full delay first.
        if (reversed) {
            if (looped && curFrame_ == loopPoint)
                set_curFrame(last);
            else
                set_curFrame(curFrame_ - 1);
        } else {
            if (looped && curFrame_ == last)
                set_curFrame(loopPoint);
            else
                set_curFrame(curFrame_ + 1);
        }
    }
}

// Copies the definition and not the playback state, so the clone is stopped until played.
rt::Ref<FlxAnimation> FlxAnimation::clone(FlxAnimationController* newParent) const {
    auto a = rt::make<FlxAnimation>(newParent, name, frames.toVector(), frameRate_, looped, flipX, flipY);
    a->loopPoint = loopPoint;
    return a;
}

void FlxAnimation::destroy() {
    frames.clear();
    rt::Object::destroy();
}

RT_REFLECT(FlxAnimation, "FlxAnimation", "flixel.animation.FlxAnimation") {
    b.field("name", &FlxAnimation::name)
        .field("frames", &FlxAnimation::frames)
        .field("looped", &FlxAnimation::looped)
        .field("loopPoint", &FlxAnimation::loopPoint)
        .field("flipX", &FlxAnimation::flipX)
        .field("flipY", &FlxAnimation::flipY)
        .field("reversed", &FlxAnimation::reversed)
        .field("paused", &FlxAnimation::paused)
        .field("finished", &FlxAnimation::finished)
        .field("delay", &FlxAnimation::delay)
        .property("frameRate", &FlxAnimation::get_frameRate, &FlxAnimation::set_frameRate)
        .property("curFrame", &FlxAnimation::get_curFrame, &FlxAnimation::set_curFrame)
        .property("numFrames", &FlxAnimation::get_numFrames)
        .method("play", &FlxAnimation::play, {false, false, 0})
        .method("restart", &FlxAnimation::restart)
        .method("stop", &FlxAnimation::stop)
        .method("reset", &FlxAnimation::reset)
        .method("finish", &FlxAnimation::finish)
        .method("pause", &FlxAnimation::pause)
        .method("resume", &FlxAnimation::resume)
        .method("update", &FlxAnimation::update)
        .method("destroy", &FlxAnimation::destroy);
}
