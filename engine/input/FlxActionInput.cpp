/*
 * Answers whether one key, pad button or mouse button is in its trigger state by forwarding the
 * stored ID and trigger to the matching FlxG device. A device pointer that is null reads as not
 * triggered, even when the trigger is the released state.
 */
#include "engine/input/FlxActionInput.h"

#include "engine/core/FlxG.h"
#include "engine/input/FlxGamepadManager.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/input/FlxMouse.h"

bool FlxActionInputDigitalKeyboard::check() const {
    return FlxG::keys && FlxG::keys->checkStatus(inputID, trigger);
}

bool FlxActionInputDigitalGamepad::check() const {
    // The pad id is passed on as it is, so the gamepad manager interprets the special ids
    // FIRST_ACTIVE and ALL.
    return FlxG::gamepads && FlxG::gamepads->checkStatus(deviceID, inputID, trigger);
}

bool FlxActionInputDigitalMouse::check() const {
    return FlxG::mouse && FlxG::mouse->checkButton(inputID, trigger);
}

// No constructor is registered here, since check() is pure virtual; scripts create the
// device-specific types below.
RT_REFLECT(FlxActionInput, "FlxActionInput", "flixel.input.actions.FlxActionInput") {
    b.property("device", &FlxActionInput::get_device)
        .field("inputID", &FlxActionInput::inputID)
        .field("trigger", &FlxActionInput::trigger)
        .field("deviceID", &FlxActionInput::deviceID)
        .method("check", &FlxActionInput::check)
        .staticField("FIRST_ACTIVE", &FlxActionInput::FIRST_ACTIVE)
        .staticField("ALL", &FlxActionInput::ALL);
}

RT_REFLECT(FlxActionInputDigitalKeyboard, "FlxActionInputDigitalKeyboard",
           "flixel.input.actions.FlxActionInputDigital.FlxActionInputDigitalKeyboard") {
    b.parent<FlxActionInput>().ctor<int32_t, int32_t>();
}

RT_REFLECT(FlxActionInputDigitalGamepad, "FlxActionInputDigitalGamepad",
           "flixel.input.actions.FlxActionInputDigital.FlxActionInputDigitalGamepad") {
    b.parent<FlxActionInput>().ctor<int32_t, int32_t, int32_t>({FlxActionInput::FIRST_ACTIVE});
}

RT_REFLECT(FlxActionInputDigitalMouse, "FlxActionInputDigitalMouse",
           "flixel.input.actions.FlxActionInputDigital.FlxActionInputDigitalMouse") {
    b.parent<FlxActionInput>().ctor<int32_t, int32_t>();
}
