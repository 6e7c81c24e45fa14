#pragma once

#include "runtime/EnumInfo.h"

#include <string>

// The kind of device behind an action input; scripts see it as the enum FlxInputDevice.
enum class FlxInputDevice : int32_t {
    NONE,
    KEYBOARD,
    MOUSE,
    TOUCH,
    GAMEPAD,
    STEAM,
    IFLXINPUT_OBJECT,
    OTHER,
    ANDROID,
    ALL
};

const rt::EnumInfo& flxInputDeviceEnum();
rt::Value flxInputDeviceValue(FlxInputDevice device);
const std::string& flxInputDeviceName(FlxInputDevice device);
