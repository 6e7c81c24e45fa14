/*
 * Counts elapsed time towards a period and calls back when it is reached. start() sets the state
 * and registers the timer with its manager, whose update() then drives this one until the last
 * loop or cancel() takes it off the list.
 */
#include "engine/fx/FlxTimer.h"

#include "engine/fx/FlxTimerManager.h"

#include <cmath>

FlxTimer::FlxTimer(FlxTimerManager* manager) : manager(manager ? manager : &FlxTimerManager::global()) {}

FlxTimerManager* FlxTimer::get_globalManager() {
    return &FlxTimerManager::global();
}

FlxTimer* FlxTimer::start(double newTime, rt::Value callback, int32_t newLoops) {
    // A negative period counts by its size, and a negative loop count means endless.
    time = std::fabs(newTime);
    loops = newLoops < 0 ? 0 : newLoops;
    onComplete = std::move(callback);
    counter_ = 0;
    loopsDone_ = 0;
    active = true;
    finished = false;
    if (auto* m = manager.get()) m->add(this);
    return this;
}

FlxTimer* FlxTimer::reset(double newTime) {
    // The callback and loop count carry over; the progress does not.
    return start(newTime < 0 ? time : newTime, onComplete, loops);
}

void FlxTimer::cancel() {
    // Marks the timer finished without calling onComplete.
    finished = true;
    active = false;
    if (auto* m = manager.get()) m->remove(this);
}

void FlxTimer::update(double elapsed) {
    if (!active || finished) return;
    counter_ += elapsed;
    // A long frame covers several periods: each one fires. A zero period fires once per frame.
    while (active && !finished && counter_ >= time) {
        // The period is taken off before the callback, so a restart from inside it keeps its fresh
        // zero counter. With time 0.5 and a counter of 1.2, two calls leave 0.2.
        counter_ = time > 0 ? counter_ - time : 0;
        ++loopsDone_;
        // Set before the callback, so a start() made there can clear it and keep the timer
        // running.
        if (loops > 0 && loopsDone_ >= loops) finished = true;
        if (!onComplete.isNull()) rt::callValue(onComplete, {rt::Value(this)});
        if (time <= 0) break;
    }
    if (finished && manager) manager->remove(this);
}

void FlxTimer::destroy() {
    onComplete = rt::Value();
    cancel();
    rt::Object::destroy();
}

RT_REFLECT(FlxTimer, "FlxTimer", "flixel.util.FlxTimer") {
    b.ctor<FlxTimerManager*>({rt::Value()})
        .field("time", &FlxTimer::time)
        .field("loops", &FlxTimer::loops)
        .field("active", &FlxTimer::active)
        .field("finished", &FlxTimer::finished)
        .field("onComplete", &FlxTimer::onComplete)
        .property("manager", &FlxTimer::get_manager, &FlxTimer::set_manager)
        .property("timeLeft", &FlxTimer::get_timeLeft)
        .property("elapsedTime", &FlxTimer::get_elapsedTime)
        .property("loopsLeft", &FlxTimer::get_loopsLeft)
        .property("elapsedLoops", &FlxTimer::get_elapsedLoops)
        .property("progress", &FlxTimer::get_progress)
        .method("start", &FlxTimer::start, {1.0, rt::Value(), 1})
        .method("reset", &FlxTimer::reset, {-1.0})
        .method("cancel", &FlxTimer::cancel)
        .method("update", &FlxTimer::update)
        .method("destroy", &FlxTimer::destroy)
        .staticProperty("globalManager", &FlxTimer::get_globalManager);
}
