/*
 * Keeps the list of running timers and passes the frame time on to them. Timers enter through
 * FlxTimer::start() and leave when they finish or are cancelled, often from a callback in the
 * middle of a walk, which is why the loops go over copies of the list.
 */
#include "engine/fx/FlxTimerManager.h"

#include "engine/fx/FlxTimer.h"

#include <algorithm>

FlxTimerManager& FlxTimerManager::global() {
    // Never freed: timers may be touched while other statics go away at exit.
    static FlxTimerManager* instance = [] {
        auto* m = new FlxTimerManager();
        m->retain();
        return m;
    }();
    return *instance;
}

void FlxTimerManager::add(FlxTimer* timer) {
    // Restarting a running timer must not list it twice, or it would advance twice per frame.
    if (!contains(timer)) timers_.emplace_back(timer);
}

void FlxTimerManager::remove(FlxTimer* timer) {
    auto it = std::find(timers_.begin(), timers_.end(), rt::Ref<FlxTimer>(timer));
    if (it != timers_.end()) timers_.erase(it);
}

bool FlxTimerManager::contains(const FlxTimer* timer) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) { return t.get() == timer; });
}

void FlxTimerManager::update(double elapsed) {
    if (!active) return;
    // Callbacks may start or cancel timers: walk a snapshot.
    auto snapshot = timers_;
    // A timer removed by an earlier callback is skipped, and one added during the walk waits for
    // the next update.
    for (auto& t : snapshot)
        if (contains(t.get())) t->update(elapsed);
}

void FlxTimerManager::clear() {
    // The timers are dropped without a callback, and their own flags stay as they were.
    timers_.clear();
}

void FlxTimerManager::forEach(rt::Value fn) {
    auto snapshot = timers_;
    for (auto& t : snapshot)
        rt::callValue(fn, {rt::Value(t)});
}

void FlxTimerManager::completeAll() {
    auto snapshot = timers_;
    for (auto& t : snapshot) {
        // An endless timer has no last loop to reach, so it is passed over.
        if (!t->active || t->loops == 0) continue;
        // One full period per step fires one loop, whatever the counter already held.
        while (contains(t.get()) && !t->finished)
            t->update(t->time);
    }
}

RT_REFLECT(FlxTimerManager, "FlxTimerManager", "flixel.util.FlxTimer.FlxTimerManager") {
    b.ctor<>()
        .field("active", &FlxTimerManager::active)
        .property("length", &FlxTimerManager::get_length)
        .method("add", &FlxTimerManager::add)
        .method("remove", &FlxTimerManager::remove)
        .method("update", &FlxTimerManager::update)
        .method("clear", &FlxTimerManager::clear)
        .method("forEach", &FlxTimerManager::forEach)
        .method("completeAll", &FlxTimerManager::completeAll);
}
