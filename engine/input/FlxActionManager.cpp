/*
 * Keeps an ordered list of action sets without duplicates and forwards each update to them. An
 * index is a position in that list, so removing a set shifts the later ones down by one and makes
 * their old indices stale.
 */
#include "engine/input/FlxActionManager.h"

#include <algorithm>

int32_t FlxActionManager::addSet(FlxActionSet* set) {
    auto it = std::find_if(sets.begin(), sets.end(), [&](auto& s) { return s.get() == set; });
    if (it != sets.end()) return int32_t(it - sets.begin());
    sets.emplace_back(set);
    return int32_t(sets.size() - 1);
}

bool FlxActionManager::removeSet(FlxActionSet* set, bool destroy) {
    auto it = std::find_if(sets.begin(), sets.end(), [&](auto& s) { return s.get() == set; });
    if (it == sets.end()) return false;
    // erase() drops the list's reference; this one keeps the set alive for destroy().
    rt::Ref<FlxActionSet> keep = *it;
    sets.erase(it);
    if (destroy) keep->destroy();
    return true;
}

FlxActionSet* FlxActionManager::getSet(int32_t index) const {
    return index >= 0 && size_t(index) < sets.size() ? sets[size_t(index)].get() : nullptr;
}

int32_t FlxActionManager::getSetIndex(const std::string& name) const {
    // Names need not be unique; the first match wins.
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i]->name == name) return int32_t(i);
    return -1;
}

void FlxActionManager::update() {
    // Iterates over a copy, since a callback that adds or removes a set would invalidate iterators
    // into the member. A set removed midway still gets this frame's update.
    auto snapshot = sets;
    for (auto& s : snapshot)
        s->update();
}

void FlxActionManager::destroy() {
    for (auto& s : sets)
        s->destroy();
    sets.clear();
    FlxInputManager::destroy();
}

RT_REFLECT(FlxActionManager, "FlxActionManager", "flixel.input.actions.FlxActionManager") {
    b.parent<FlxInputManager>()
        .ctor<>()
        .property("numSets", &FlxActionManager::get_numSets)
        .method("addSet", &FlxActionManager::addSet)
        .method("removeSet", &FlxActionManager::removeSet, {true})
        .method("getSet", &FlxActionManager::getSet)
        .method("getSetIndex", &FlxActionManager::getSetIndex)
        .method("destroy", &FlxActionManager::destroy);
}
