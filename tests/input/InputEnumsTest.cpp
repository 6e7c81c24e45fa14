/*
 * Checks that the input enums look the same from C++ and from scripts. The tests find an enum's
 * description in the runtime registry by name, then compare its value order, its refusal of bad
 * names or arguments, and the round trip of values through rt::Value. Some values carry an
 * argument, such as Solo(true), and that argument has to survive the conversion and count in
 * comparisons.
 */
#include "runtime/Binding.h"
#include "source/input/Control.h"
#include "source/input/Device.h"
#include "source/input/KeyboardScheme.h"
#include "source/input/Platform.h"

#include <gtest/gtest.h>

namespace {

// Throws instead of returning null, so a missing registration fails the test with the enum's name
// rather than with a null dereference.
const rt::EnumInfo& byName(const char* name) {
    auto* info = rt::Registry::findEnum(name);
    if (!info) throw std::runtime_error(std::string("enum not registered: ") + name);
    return *info;
}

TEST(InputEnums, IndicesFollowDeclarationOrder) {
    struct Case {
        const char* enumName;
        const char* value;
        int64_t index;
    };
    const Case cases[] = {
        {"Control", "UP", 0},           {"Control", "RIGHT", 2},         {"Control", "DOWN", 3},
        {"Control", "CHEAT", 8},        {"Control", "DOWN_MENU", 14},    {"Control", "RIGHT_TAB", 16},
        {"Platform", "PlayStation", 0}, {"Platform", "Keyboard", 2},     {"Platform", "Switch", 3},
        {"KeyboardScheme", "Duo", 1},   {"KeyboardScheme", "Custom", 3}, {"Device", "Gamepad", 1},
    };
    for (auto& c : cases)
        EXPECT_EQ(byName(c.enumName).indexOf(c.value), c.index) << c.enumName << "." << c.value;
    // Ties the registered list to the C++ constant. RIGHT_TAB has index 16, so seventeen controls
    // are expected.
    EXPECT_EQ(byName("Control").constructors.size(), size_t(controlCount));
}

TEST(InputEnums, LookupIsCaseSensitiveAndChecksArguments) {
    struct Case {
        const char* enumName;
        const char* value;
        std::vector<rt::Value> args;
    };
    // Three kinds of refusal: a name in the wrong spelling or case, an argument for a value that
    // takes none, and a missing argument for one that needs it.
    const Case refused[] = {
        {"Control", "up", {}},
        {"Control", "UP", {1}},
        {"Control", "UP-MENU", {}},
        {"KeyboardScheme", "Solo", {}},
        {"KeyboardScheme", "None", {true}},
        {"Device", "Gamepad", {}},
        {"Platform", "keyboard", {}},
    };
    for (auto& c : refused) {
        try {
            byName(c.enumName).create(c.value, c.args);
            ADD_FAILURE() << c.enumName << "." << c.value << " was accepted";
        } catch (const rt::Error& e) {
            // The error must name both the enum and the value, so that a script author can find
            // the faulty call.
            EXPECT_NE(std::string(e.what()).find(c.enumName), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.value), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(rt::fromValue<Control>(rt::Value(byName("Control").create("UP", {}))), Control::UP);
}

TEST(InputEnums, ValuesCrossToScriptsAndBack) {
    const KeyboardScheme schemes[] = {KeyboardScheme::Solo(false), KeyboardScheme::Solo(true),
                                      KeyboardScheme::Duo(true),   KeyboardScheme::Duo(false),
                                      KeyboardScheme::None(),      KeyboardScheme::Custom()};
    for (auto& s : schemes)
        EXPECT_EQ(rt::fromValue<KeyboardScheme>(rt::toValue(s)), s) << rt::toValue(s).toString();
    EXPECT_EQ(rt::toValue(KeyboardScheme::Duo(true)).toString(), "Duo(true)");
    EXPECT_FALSE(KeyboardScheme::Solo(true) == KeyboardScheme::Solo(false));

    // The id -1 has to come through unchanged as well, since it is meaningful when unbinding
    // buttons.
    const Device devices[] = {Device::Keys(), Device::Gamepad(-1), Device::Gamepad(0), Device::Gamepad(3)};
    for (auto& d : devices)
        EXPECT_EQ(rt::fromValue<Device>(rt::toValue(d)), d) << rt::toValue(d).toString();
    EXPECT_EQ(rt::toValue(Device::Gamepad(1)).toString(), "Gamepad(1)");

    // Argument-less values are shared, so they compare by identity in scripts as well.
    EXPECT_EQ(rt::toValue(Control::ACCEPT).asObject(), rt::toValue(Control::ACCEPT).asObject());
    EXPECT_EQ(rt::fromValue<Platform>(rt::toValue(Platform::Switch)), Platform::Switch);
    // A value of another enum is refused by type, and a bare number is not taken as an index.
    EXPECT_THROW(rt::fromValue<Control>(rt::toValue(Platform::Xbox)), rt::Error);
    EXPECT_THROW(rt::fromValue<Device>(rt::Value(0)), rt::Error);
}

} // namespace
