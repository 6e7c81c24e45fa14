#include "engine/input/FlxActionSet.h"

#include "runtime/Array.h"

#include <algorithm>

FlxActionSet::FlxActionSet(std::string name, std::vector<rt::Ref<FlxActionDigital>> digital)
    : name(std::move(name)), digitalActions(std::move(digital)) {}

bool FlxActionSet::add(FlxActionDigital* action) {
    if (!action ||
        std::any_of(digitalActions.begin(), digitalActions.end(), [&](auto& a) { return a.get() == action; }))
        return false;
    digitalActions.emplace_back(action);
    return true;
}

bool FlxActionSet::remove(FlxActionDigital* action, bool destroy) {
    auto it = std::find_if(digitalActions.begin(), digitalActions.end(),
                           [&](auto& a) { return a.get() == action; });
    if (it == digitalActions.end()) return false;
    rt::Ref<FlxActionDigital> keep = *it;
    digitalActions.erase(it);
    if (destroy) keep->destroy();
    return true;
}

void FlxActionSet::update() {
    if (!active) return;
    auto snapshot = digitalActions;
    for (auto& a : snapshot)
        a->update();
}

void FlxActionSet::destroy() {
    for (auto& a : digitalActions)
        a->destroy();
    digitalActions.clear();
    rt::Object::destroy();
}

rt::Value FlxActionSet::get_digitalActions() const {
    auto a = rt::make<rt::Array>();
    for (auto& d : digitalActions)
        a->push(rt::Value(d));
    return rt::Value(a);
}

rt::Value FlxActionSet::get_analogActions() const {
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
