#pragma once

#include "engine/input/FlxInputDevice.h"
#include "engine/input/FlxInputState.h"
#include "runtime/Binding.h"

// One key or button of an action, firing in one trigger state (held 1, just pressed 2, just
// released -1, released 0).
class FlxActionInput : public rt::Object {
    RT_CLASS(FlxActionInput)
  public:
    // Keyboard and mouse inputs carry this pad id; -1 stands for every pad.
    static constexpr int32_t FIRST_ACTIVE = -2;
    static constexpr int32_t ALL = -1;

    FlxActionInput(FlxInputDevice device, int32_t inputID, int32_t trigger, int32_t deviceID)
        : device(device), inputID(inputID), trigger(trigger), deviceID(deviceID) {}

    const FlxInputDevice device;
    int32_t inputID;
    int32_t trigger;
    int32_t deviceID;

    // Whether the input is in its trigger state this frame.
    virtual bool check() const = 0;
    rt::Value get_device() const { return flxInputDeviceValue(device); }
};

class FlxActionInputDigitalKeyboard : public FlxActionInput {
    RT_CLASS(FlxActionInputDigitalKeyboard)
  public:
    FlxActionInputDigitalKeyboard(int32_t key, int32_t trigger)
        : FlxActionInput(FlxInputDevice::KEYBOARD, key, trigger, FIRST_ACTIVE) {}
    bool check() const override;
};

class FlxActionInputDigitalGamepad : public FlxActionInput {
    RT_CLASS(FlxActionInputDigitalGamepad)
  public:
    FlxActionInputDigitalGamepad(int32_t inputID, int32_t trigger, int32_t gamepadID)
        : FlxActionInput(FlxInputDevice::GAMEPAD, inputID, trigger, gamepadID) {}
    bool check() const override;
};

class FlxActionInputDigitalMouse : public FlxActionInput {
    RT_CLASS(FlxActionInputDigitalMouse)
  public:
    FlxActionInputDigitalMouse(int32_t buttonID, int32_t trigger)
        : FlxActionInput(FlxInputDevice::MOUSE, buttonID, trigger, FIRST_ACTIVE) {}
    bool check() const override;
};
