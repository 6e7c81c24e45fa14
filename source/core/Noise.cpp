/*
 * Defines the enumeration on first use and keeps its single value in function-local statics, so
 * the order of static initialization does not matter.
 */
#include "source/core/Noise.h"

const rt::EnumInfo& Noise::info() {
    static const rt::EnumInfo& e = rt::defineEnum("Noise", "Noise", {{"Noise", 0}});
    return e;
}

const rt::Ref<rt::EnumValue>& Noise::value() {
    static const rt::Ref<rt::EnumValue> v = info().create("Noise", {});
    return v;
}

namespace {
// Forces the definition at startup, before any code asks for the value.
[[maybe_unused]] const bool registered = (Noise::value(), true);
} // namespace
