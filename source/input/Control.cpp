/*
 * Describes the Control enum to the script runtime and converts between the two by position.
 * Scripts see enum constants, while C++ sees the matching Control value.
 */
#include "source/input/Control.h"

#include "source/input/EnumArg.h"

const rt::EnumInfo& controlEnum() {
    // The names must stand in the same order as the enumerators in Control.h, since both
    // conversions use the index: ACCEPT is 5 in each. A control added to one list must be added at
    // the same place in the other.
    static const rt::EnumInfo& e = rt::defineEnum("Control", "Control",
                                                  {{"UP", 0},
                                                   {"LEFT", 0},
                                                   {"RIGHT", 0},
                                                   {"DOWN", 0},
                                                   {"RESET", 0},
                                                   {"ACCEPT", 0},
                                                   {"BACK", 0},
                                                   {"PAUSE", 0},
                                                   {"CHEAT", 0},
                                                   {"SECONDARY", 0},
                                                   {"TERTIARY", 0},
                                                   {"LEFT_MENU", 0},
                                                   {"RIGHT_MENU", 0},
                                                   {"UP_MENU", 0},
                                                   {"DOWN_MENU", 0},
                                                   {"LEFT_TAB", 0},
                                                   {"RIGHT_TAB", 0}});
    return e;
}

Control rt::Convert<Control>::from(const rt::Value& v) {
    return Control(EnumArg::expect(controlEnum(), v).index);
}

rt::Value rt::Convert<Control>::to(Control c) {
    return EnumArg::constant(controlEnum(), size_t(c));
}

namespace {
// The comma expression calls controlEnum during static initialization, so the enum is registered
// even if no conversion has run yet.
[[maybe_unused]] const bool registered = (controlEnum(), true);
} // namespace
