/*
 * Combines key, gamepad and mouse inputs into one yes-or-no action. The result is cached against
 * the input front end's tick: check() polls the inputs at most once per tick, and both update()
 * and the triggered property go through it. Changing the inputs through add(), remove() or
 * removeAll() resets the cached tick, so the next check polls again.
 */
#include "engine/input/FlxActionDigital.h"

#include "engine/input/FlxInputFrontEnd.h"

#include <utility>

FlxActionDigital::FlxActionDigital(std::string name, rt::Value callback)
    : name(std::move(name)), callback(std::move(callback)) {}

FlxActionDigital* FlxActionDigital::addKey(int32_t key, int32_t trigger) {
    auto input = rt::make<FlxActionInputDigitalKeyboard>(key, trigger);
    return add(input.get());
}

FlxActionDigital* FlxActionDigital::addGamepad(int32_t inputID, int32_t trigger, int32_t gamepadID) {
    auto input = rt::make<FlxActionInputDigitalGamepad>(inputID, trigger, gamepadID);
    return add(input.get());
}

FlxActionDigital* FlxActionDigital::addMouse(int32_t buttonID, int32_t trigger) {
    auto input = rt::make<FlxActionInputDigitalMouse>(buttonID, trigger);
    return add(input.get());
}

FlxActionDigital* FlxActionDigital::add(FlxActionInput* input) {
    if (input && !inputs.contains(input)) {
        inputs.push_back(input);
        // The all-ones value stands for "not checked yet", so an input added after this frame's
        // check still counts in the same frame.
        checkedTick_ = ~uint64_t(0);
    }
    return this;
}

FlxActionDigital* FlxActionDigital::remove(FlxActionInput* input, bool destroy) {
    // Holds the input while it leaves the list, so destroy() below still has a live object.
    rt::Ref<FlxActionInput> keep(input);
    if (input && inputs.remove(input)) {
        checkedTick_ = ~uint64_t(0);
        if (destroy) keep->destroy();
    }
    return this;
}

void FlxActionDigital::removeAll(bool destroy) {
    // The destroy loop walks this local list, not the member.
    auto old = inputs.takeAll();
    checkedTick_ = ~uint64_t(0);
    if (destroy)
        for (auto& i : old)
            i->destroy();
}

bool FlxActionDigital::check() {
    uint64_t tick = FlxInputFrontEnd::tick();
    if (tick != checkedTick_) {
        checkedTick_ = tick;
        triggered_ = false;
        // One firing input is enough, so the rest are not polled.
        for (auto* input : inputs)
            if (input->check()) {
                triggered_ = true;
                break;
            }
    }
    return triggered_;
}

void FlxActionDigital::update() {
    if (check() && !callback.isNull()) rt::callValue(callback, {rt::Value(this)});
}

void FlxActionDigital::destroy() {
    // Inputs are let go without being destroyed, because they may be shared.
    removeAll(false);
    callback = rt::Value();
    rt::Object::destroy();
}

// When a script omits the flag, remove() leaves the input intact but removeAll() destroys the
// inputs.
RT_REFLECT(FlxActionDigital, "FlxActionDigital", "flixel.input.actions.FlxActionDigital") {
    b.ctor<std::string, rt::Value>({std::string(), rt::Value()})
        .field("name", &FlxActionDigital::name)
        .field("callback", &FlxActionDigital::callback)
        .property("inputs", &FlxActionDigital::get_inputs)
        .property("triggered", &FlxActionDigital::get_triggered)
        .method("addKey", &FlxActionDigital::addKey)
        .method("addGamepad", &FlxActionDigital::addGamepad, {FlxActionInput::FIRST_ACTIVE})
        .method("addMouse", &FlxActionDigital::addMouse)
        .method("add", &FlxActionDigital::add)
        .method("remove", &FlxActionDigital::remove, {false})
        .method("removeAll", &FlxActionDigital::removeAll, {true})
        .method("check", &FlxActionDigital::check)
        .method("update", &FlxActionDigital::update)
        .method("destroy", &FlxActionDigital::destroy);
}
