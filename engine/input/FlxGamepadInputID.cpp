/*
 * Converts gamepad input names to ids and back, all from one table. fromString(), toString(), the
 * two script maps and the reflected constants all read kNames, so an entry added there reaches
 * each of them. The maps are built on first use and shared afterwards.
 */
#include "engine/input/FlxGamepadInputID.h"

#include "runtime/IntMap.h"
#include "runtime/StringMap.h"

#include <cctype>
#include <utility>

namespace {
using G = FlxGamepadInputID;
// Names must be in upper case: fromString() upper-cases its argument before comparing, so
// "dpad_up" finds DPAD_UP.
constexpr std::pair<const char*, int32_t> kNames[] = {
    {"ANY", G::ANY},
    {"NONE", G::NONE},
    {"A", G::A},
    {"B", G::B},
    {"X", G::X},
    {"Y", G::Y},
    {"LEFT_SHOULDER", G::LEFT_SHOULDER},
    {"RIGHT_SHOULDER", G::RIGHT_SHOULDER},
    {"BACK", G::BACK},
    {"START", G::START},
    {"LEFT_STICK_CLICK", G::LEFT_STICK_CLICK},
    {"RIGHT_STICK_CLICK", G::RIGHT_STICK_CLICK},
    {"GUIDE", G::GUIDE},
    {"DPAD_UP", G::DPAD_UP},
    {"DPAD_DOWN", G::DPAD_DOWN},
    {"DPAD_LEFT", G::DPAD_LEFT},
    {"DPAD_RIGHT", G::DPAD_RIGHT},
    {"LEFT_TRIGGER", G::LEFT_TRIGGER},
    {"RIGHT_TRIGGER", G::RIGHT_TRIGGER},
    {"LEFT_STICK_DIGITAL_UP", G::LEFT_STICK_DIGITAL_UP},
    {"LEFT_STICK_DIGITAL_RIGHT", G::LEFT_STICK_DIGITAL_RIGHT},
    {"LEFT_STICK_DIGITAL_DOWN", G::LEFT_STICK_DIGITAL_DOWN},
    {"LEFT_STICK_DIGITAL_LEFT", G::LEFT_STICK_DIGITAL_LEFT},
    {"RIGHT_STICK_DIGITAL_UP", G::RIGHT_STICK_DIGITAL_UP},
    {"RIGHT_STICK_DIGITAL_RIGHT", G::RIGHT_STICK_DIGITAL_RIGHT},
    {"RIGHT_STICK_DIGITAL_DOWN", G::RIGHT_STICK_DIGITAL_DOWN},
    {"RIGHT_STICK_DIGITAL_LEFT", G::RIGHT_STICK_DIGITAL_LEFT},
    {"LEFT_ANALOG_STICK", G::LEFT_ANALOG_STICK},
    {"RIGHT_ANALOG_STICK", G::RIGHT_ANALOG_STICK},
};
} // namespace

int32_t FlxGamepadInputID::fromString(const std::string& name) {
    std::string upper = name;
    // The cast matters because toupper() is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (auto& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (auto& [n, id] : kNames)
        if (upper == n) return id;
    // An unknown name gives the same result as the name "NONE".
    return NONE;
}

rt::Value FlxGamepadInputID::toString(int32_t id) {
    for (auto& [n, v] : kNames)
        if (v == id) return rt::Value(n);
    // An id that is not in the table gives null, not an empty string.
    return rt::Value();
}

rt::Value FlxGamepadInputID::get_toStringMap() {
    static rt::IntMap* map = [] {
        auto* m = new rt::IntMap();
        // This reference is never released, so the map lives until the program ends. Callers all
        // get the same map, so a change made to it shows up for everyone.
        m->retain();
        for (auto& [n, id] : kNames)
            m->set(id, rt::Value(n));
        return m;
    }();
    return rt::Value(map);
}

rt::Value FlxGamepadInputID::get_fromStringMap() {
    static rt::StringMap* map = [] {
        auto* m = new rt::StringMap();
        m->retain();
        // Keys are stored as written in the table; the upper-casing done by fromString() plays no
        // part here.
        for (auto& [n, id] : kNames)
            m->set(n, rt::Value(id));
        return m;
    }();
    return rt::Value(map);
}

RT_REFLECT(FlxGamepadInputID, "FlxGamepadInputID", "flixel.input.gamepad.FlxGamepadInputID") {
    // Registers the address of each entry's id, which stays valid because kNames has static
    // storage and the loop binds by reference.
    for (auto& entry : kNames)
        b.staticField(entry.first, &entry.second);
    b.staticProperty("toStringMap", &FlxGamepadInputID::get_toStringMap)
        .staticProperty("fromStringMap", &FlxGamepadInputID::get_fromStringMap)
        .staticMethod("fromString", &FlxGamepadInputID::fromString)
        .staticMethod("toString", &FlxGamepadInputID::toString);
}
