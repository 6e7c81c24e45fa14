#pragma once

#include "runtime/Convert.h"
#include "runtime/EnumInfo.h"

#include <cstdint>

// The seventeen logical controls that keys and buttons are bound to.
enum class Control : int32_t {
    UP,
    LEFT,
    RIGHT,
    DOWN,
    RESET,
    ACCEPT,
    BACK,
    PAUSE,
    CHEAT,
    SECONDARY,
    TERTIARY,
    LEFT_MENU,
    RIGHT_MENU,
    UP_MENU,
    DOWN_MENU,
    LEFT_TAB,
    RIGHT_TAB,
};

constexpr int32_t controlCount = 17;

const rt::EnumInfo& controlEnum();

namespace rt {
template <> struct Convert<Control> {
    static Control from(const Value& v);
    static Value to(Control c);
};
} // namespace rt
