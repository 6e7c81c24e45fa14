#include "engine/input/FlxInputFrontEnd.h"

#include "runtime/Array.h"

#include <algorithm>

namespace {
uint64_t frameClock = 0;
}

uint64_t FlxInputFrontEnd::tick() {
    return frameClock;
}

FlxInputManager* FlxInputFrontEnd::add(FlxInputManager* input) {
    if (input && std::none_of(list.begin(), list.end(), [&](auto& i) { return i.get() == input; }))
        list.emplace_back(input);
    return input;
}

bool FlxInputFrontEnd::remove(FlxInputManager* input) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& i) { return i.get() == input; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

FlxInputManager* FlxInputFrontEnd::replace(FlxInputManager* oldInput, FlxInputManager* newInput) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& i) { return i.get() == oldInput; });
    if (it == list.end()) return nullptr;
    *it = newInput;
    return newInput;
}

void FlxInputFrontEnd::reset() {
    for (auto& i : list)
        i->reset();
}

void FlxInputFrontEnd::update() {
    ++frameClock;
    auto snapshot = list;
    for (auto& i : snapshot)
        i->update();
}

rt::Value FlxInputFrontEnd::get_list() const {
    auto a = rt::make<rt::Array>();
    for (auto& i : list)
        a->push(rt::Value(i));
    return rt::Value(a);
}

RT_REFLECT(FlxInputFrontEnd, "FlxInputFrontEnd", "flixel.system.frontEnds.InputFrontEnd") {
    b.property("list", &FlxInputFrontEnd::get_list)
        .method("add", &FlxInputFrontEnd::add)
        .method("remove", &FlxInputFrontEnd::remove)
        .method("replace", &FlxInputFrontEnd::replace)
        .method("reset", &FlxInputFrontEnd::reset);
}
