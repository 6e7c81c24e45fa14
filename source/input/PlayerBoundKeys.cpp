/*
 * Answers which inputs a named control is bound to and what those inputs are called. Key and
 * button lookups share one path, inputsFor, and differ only in the device they pass.
 */
#include "source/input/PlayerBoundKeys.h"

#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxKey.h"

// The name map is static, so the answer is the same for both players and says nothing about
// whether keys are bound.
bool PlayerBoundKeys::knowsControl(const std::string& control) const {
    return Controls::controlsFromStringMap->exists(control);
}

std::vector<int> PlayerBoundKeys::inputsFor(const std::string& control, const Device& device) const {
    // An unknown name gives an empty list here, so the map is not asked below for a name it lacks.
    if (!knowsControl(control)) return {};
    return controls_->getInputsFor(rt::fromValue<Control>(Controls::controlsFromStringMap->get(control)),
                                   device);
}

std::vector<int> PlayerBoundKeys::keysFor(const std::string& control) const {
    return inputsFor(control, Device::Keys());
}

std::vector<int> PlayerBoundKeys::buttonsFor(const std::string& control, int pad) const {
    return inputsFor(control, Device::Gamepad(pad));
}

// An input without a name shows as an empty label, not as "null".
std::string PlayerBoundKeys::keyName(int key) const {
    return rt::fromValue<std::string>(FlxKey::toString(key));
}

std::string PlayerBoundKeys::buttonName(int button) const {
    return rt::fromValue<std::string>(FlxGamepadInputID::toString(button));
}
