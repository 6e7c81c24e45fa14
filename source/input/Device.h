#pragma once

#include "runtime/Convert.h"
#include "runtime/EnumInfo.h"

#include <cstdint>

// One input device: the keyboard, or the gamepad with an engine id (-1 standing for every pad
// where an input is tested against a device).
class Device {
  public:
    enum class Kind : int32_t { Keys, Gamepad };

    static Device Keys() { return {Kind::Keys, 0}; }
    static Device Gamepad(int32_t id) { return {Kind::Gamepad, id}; }

    Kind kind = Kind::Keys;
    int32_t id = 0;

    bool operator==(const Device& o) const { return kind == o.kind && (kind == Kind::Keys || id == o.id); }

    static const rt::EnumInfo& info();
};

namespace rt {
template <> struct Convert<Device> {
    static Device from(const Value& v);
    static Value to(const Device& d);
};
} // namespace rt
