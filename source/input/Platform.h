#pragma once

#include "runtime/Convert.h"
#include "runtime/EnumInfo.h"

#include <cstdint>

// The family of on-screen button prompts; the order is the one content relies on, not alphabetical.
enum class Platform : int32_t { PlayStation, Xbox, Keyboard, Switch };

const rt::EnumInfo& platformEnum();

namespace rt {
template <> struct Convert<Platform> {
    static Platform from(const Value& v);
    static Value to(Platform p);
};
} // namespace rt
