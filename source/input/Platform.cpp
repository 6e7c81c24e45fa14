/*
 * Converts Platform to and from runtime enum values by position, through one table registered at
 * program start, whose entries must therefore keep the order of the C++ enum.
 */
#include "source/input/Platform.h"

#include "source/input/EnumArg.h"

const rt::EnumInfo& platformEnum() {
    static const rt::EnumInfo& e = rt::defineEnum(
        "Platform", "Platform", {{"PlayStation", 0}, {"Xbox", 0}, {"Keyboard", 0}, {"Switch", 0}});
    return e;
}

Platform rt::Convert<Platform>::from(const rt::Value& v) {
    return Platform(EnumArg::expect(platformEnum(), v).index);
}

rt::Value rt::Convert<Platform>::to(Platform p) {
    return EnumArg::constant(platformEnum(), size_t(p));
}

namespace {
[[maybe_unused]] const bool registered = (platformEnum(), true);
} // namespace
