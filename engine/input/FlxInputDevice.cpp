/*
 * Describes the device kinds to the script runtime and converts the C++ enum to its script value
 * or name, using the enum's number as an index into one shared description.
 */
#include "engine/input/FlxInputDevice.h"

// Defined once, on the first call. The entries must keep the order of the C++ enum: GAMEPAD is 4
// and so picks the fifth entry.
const rt::EnumInfo& flxInputDeviceEnum() {
    static const rt::EnumInfo& info = rt::defineEnum("FlxInputDevice", "flixel.input.actions.FlxInputDevice",
                                                     {{"NONE", 0},
                                                      {"KEYBOARD", 0},
                                                      {"MOUSE", 0},
                                                      {"TOUCH", 0},
                                                      {"GAMEPAD", 0},
                                                      {"STEAM", 0},
                                                      {"IFLXINPUT_OBJECT", 0},
                                                      {"OTHER", 0},
                                                      {"ANDROID", 0},
                                                      {"ALL", 0}});
    return info;
}

// Registered at start-up like the classes, so scripts can name it before any input exists.
static const bool registered = (flxInputDeviceEnum(), true);

rt::Value flxInputDeviceValue(FlxInputDevice device) {
    return rt::Value(flxInputDeviceEnum().create(size_t(device), rt::Args()));
}

// There is no range check, so the device must be one of the declared values.
const std::string& flxInputDeviceName(FlxInputDevice device) {
    return flxInputDeviceEnum().constructors[size_t(device)].name;
}
