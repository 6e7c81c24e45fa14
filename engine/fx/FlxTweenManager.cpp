/*
 * Holds the running tweens and advances them each time update() is called. FlxTween::start() adds
 * a tween, while finishing or cancelling removes it, which can happen inside a callback during a
 * walk. For that reason the loops run over a copy of the list, whose references also keep a
 * removed tween alive until the walk ends.
 */
#include "engine/fx/FlxTweenManager.h"

#include "engine/fx/FlxTween.h"

#include <algorithm>
#include <limits>

FlxTweenManager& FlxTweenManager::global() {
    // Never freed: tweens may be touched while other statics go away at exit.
    static FlxTweenManager* instance = [] {
        auto* m = new FlxTweenManager();
        m->retain();
        return m;
    }();
    return *instance;
}

void FlxTweenManager::add(FlxTween* tween) {
    // A tween started again while still listed, such as a PERSIST one, is not added twice.
    if (!contains(tween)) tweens_.emplace_back(tween);
}

void FlxTweenManager::remove(FlxTween* tween) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t.get() == tween; });
    if (it != tweens_.end()) tweens_.erase(it);
}

bool FlxTweenManager::contains(const FlxTween* tween) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t.get() == tween; });
}

void FlxTweenManager::update(double elapsed) {
    if (!active) return;
    auto snapshot = tweens_; // callbacks start and cancel tweens
    // A paused tween keeps its place in the list but gets no time; one cancelled earlier in this
    // walk is skipped.
    for (auto& t : snapshot)
        if (t->active && contains(t.get())) t->update(elapsed);
}

void FlxTweenManager::clear() {
    // No callback runs, and the tweens' own flags are left alone.
    tweens_.clear();
}

void FlxTweenManager::forEach(rt::Value fn) {
    auto snapshot = tweens_;
    for (auto& t : snapshot)
        rt::callValue(fn, {rt::Value(t)});
}

void FlxTweenManager::completeAll() {
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        int32_t kind = t->type & ~FlxTweenType::BACKWARD;
        // These kinds never reach a final end, so they keep running as they were.
        if (kind == FlxTweenType::LOOPING || kind == FlxTweenType::PINGPONG) continue;
        t->active = true;
        // Infinite time outlasts the delay and is capped to a progress of 1, so one update applies
        // the end value. A tween that is already finished returns at once.
        t->update(std::numeric_limits<double>::infinity());
    }
}

void FlxTweenManager::cancelTweensOf(rt::Object* object, const std::vector<std::string>& fieldPaths) {
    auto snapshot = tweens_;
    for (auto& t : snapshot)
        if (t->isTweenOf(object, fieldPaths)) t->cancel();
}

RT_REFLECT(FlxTweenManager, "FlxTweenManager", "flixel.tweens.FlxTween.FlxTweenManager") {
    b.ctor<>()
        .field("active", &FlxTweenManager::active)
        .property("length", &FlxTweenManager::get_length)
        .method("update", &FlxTweenManager::update)
        .method("clear", &FlxTweenManager::clear)
        .method("forEach", &FlxTweenManager::forEach)
        .method("completeAll", &FlxTweenManager::completeAll)
        .method("cancelTweensOf", &FlxTweenManager::cancelTweensOf, {rt::Value()});
}
