/*
 * Groups actions so that one flag switches their updates on or off. While the set is active,
 * update() lets each action check its inputs and run its callback. An inactive set runs no
 * callbacks, yet its actions can still be checked directly.
 */
#include "engine/input/FlxActionSet.h"

#include "runtime/Array.h"

#include <utility>

FlxActionSet::FlxActionSet(std::string name, std::vector<rt::Ref<FlxActionDigital>> digital)
    : name(std::move(name)) {
    // Null entries are skipped, so update() can call each action without a test.
    for (auto& action : digital)
        if (action) digitalActions.push_back(action.get());
}

bool FlxActionSet::add(FlxActionDigital* action) {
    if (!action || digitalActions.contains(action)) return false;
    digitalActions.push_back(action);
    return true;
}

bool FlxActionSet::remove(FlxActionDigital* action, bool destroy) {
    // Keeps the action alive between leaving the list and the optional destroy().
    rt::Ref<FlxActionDigital> keep(action);
    if (!action || !digitalActions.remove(action)) return false;
    if (destroy) keep->destroy();
    return true;
}

void FlxActionSet::update() {
    if (!active) return;
    for (rt::Ref<FlxActionDigital> a : digitalActions) // held: a callback may take it out
        a->update();
}

void FlxActionSet::destroy() {
    // The actions are destroyed with the set, whoever else refers to them.
    for (auto& a : digitalActions.takeAll())
        a->destroy();
    rt::Object::destroy();
}

rt::Value FlxActionSet::get_analogActions() const {
    // Each call makes a new array, so changes a script makes to it are not kept.
    return rt::Value(rt::make<rt::Array>());
}

RT_REFLECT(FlxActionSet, "FlxActionSet", "flixel.input.actions.FlxActionSet") {
    b.ctor<std::string, std::vector<rt::Ref<FlxActionDigital>>>({std::string(), rt::Value()})
        .field("name", &FlxActionSet::name)
        .field("active", &FlxActionSet::active)
        .property("digitalActions", &FlxActionSet::get_digitalActions)
        .property("analogActions", &FlxActionSet::get_analogActions)
        .method("add", &FlxActionSet::add)
        .method("remove", &FlxActionSet::remove, {true})
        .method("update", &FlxActionSet::update)
        .method("destroy", &FlxActionSet::destroy);
}
