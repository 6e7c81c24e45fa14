#pragma once

#include "runtime/Binding.h"

#include <string>

// Buttons of a game controller, with the left and right sticks also read as four digital
// directions each and the triggers as buttons.
class FlxGamepadInputID {
    RT_STATIC_CLASS(FlxGamepadInputID)
  public:
    static constexpr int32_t ANY = -2;
    static constexpr int32_t NONE = -1;
    static constexpr int32_t A = 0;
    static constexpr int32_t B = 1;
    static constexpr int32_t X = 2;
    static constexpr int32_t Y = 3;
    static constexpr int32_t LEFT_SHOULDER = 4;
    static constexpr int32_t RIGHT_SHOULDER = 5;
    static constexpr int32_t BACK = 6;
    static constexpr int32_t START = 7;
    static constexpr int32_t LEFT_STICK_CLICK = 8;
    static constexpr int32_t RIGHT_STICK_CLICK = 9;
    static constexpr int32_t GUIDE = 10;
    static constexpr int32_t DPAD_UP = 11;
    static constexpr int32_t DPAD_DOWN = 12;
    static constexpr int32_t DPAD_LEFT = 13;
    static constexpr int32_t DPAD_RIGHT = 14;
    static constexpr int32_t LEFT_TRIGGER = 15;
    static constexpr int32_t RIGHT_TRIGGER = 16;
    static constexpr int32_t LEFT_STICK_DIGITAL_UP = 17;
    static constexpr int32_t LEFT_STICK_DIGITAL_RIGHT = 18;
    static constexpr int32_t LEFT_STICK_DIGITAL_DOWN = 19;
    static constexpr int32_t LEFT_STICK_DIGITAL_LEFT = 20;
    static constexpr int32_t RIGHT_STICK_DIGITAL_UP = 21;
    static constexpr int32_t RIGHT_STICK_DIGITAL_RIGHT = 22;
    static constexpr int32_t RIGHT_STICK_DIGITAL_DOWN = 23;
    static constexpr int32_t RIGHT_STICK_DIGITAL_LEFT = 24;
    static constexpr int32_t COUNT = 25; // the button states a pad keeps
    // Whole sticks, for the axis readers.
    static constexpr int32_t LEFT_ANALOG_STICK = 25;
    static constexpr int32_t RIGHT_ANALOG_STICK = 26;

    static int32_t fromString(const std::string& name);
    static rt::Value toString(int32_t id);
    static rt::Value get_toStringMap();
    static rt::Value get_fromStringMap();
};
