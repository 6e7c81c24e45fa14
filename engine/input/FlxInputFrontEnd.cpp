/*
 * Holds the input managers and drives them once per frame, together with a clock that counts those
 * updates.
 */
#include "engine/input/FlxInputFrontEnd.h"

namespace {
uint64_t frameClock = 0;
}

uint64_t FlxInputFrontEnd::tick() {
    return frameClock;
}

// A manager already listed is not added again, so it is updated once per frame.
FlxInputManager* FlxInputFrontEnd::add(FlxInputManager* input) {
    if (input && !list.contains(input)) list.push_back(input);
    return input;
}

bool FlxInputFrontEnd::remove(FlxInputManager* input) {
    return input && list.remove(input);
}

// Puts the new manager at the old one's position, which keeps the update order.
FlxInputManager* FlxInputFrontEnd::replace(FlxInputManager* oldInput, FlxInputManager* newInput) {
    int32_t i = oldInput ? list.indexOf(oldInput) : -1;
    if (i < 0 || !newInput) return nullptr;
    list.set(size_t(i), newInput);
    return newInput;
}

void FlxInputFrontEnd::reset() {
    for (auto* i : list)
        i->reset();
}

void FlxInputFrontEnd::update() {
    // Advanced first, so managers already see the new tick.
    ++frameClock;
    for (rt::Ref<FlxInputManager> i : list)
        i->update();
}

RT_REFLECT(FlxInputFrontEnd, "FlxInputFrontEnd", "flixel.system.frontEnds.InputFrontEnd") {
    b.property("list", &FlxInputFrontEnd::get_list)
        .method("add", &FlxInputFrontEnd::add)
        .method("remove", &FlxInputFrontEnd::remove)
        .method("replace", &FlxInputFrontEnd::replace)
        .method("reset", &FlxInputFrontEnd::reset);
}
