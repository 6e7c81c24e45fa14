/*
 * Builds enum values by constructor name from a table of names and argument counts, then checks
 * their text, equality, registry lookup and errors. The tests share one definition in a function
 * static, so it is registered once, on first use.
 */
#include "runtime/Binding.h"

#include <gtest/gtest.h>

namespace {
const rt::EnumInfo& scheme() {
    static const rt::EnumInfo& e = rt::defineEnum("Scheme", "test.Scheme", {{"Solo", 1}, {"Duo", 1}, {"None", 0}});
    return e;
}
} // namespace

TEST(Enums, ConstructorsWithArguments) {
    auto duo = scheme().create("Duo", {true});
    EXPECT_EQ(duo->constructorName(), "Duo");
    // The index is the zero-based place in the table: Solo is 0, Duo is 1.
    EXPECT_EQ(duo->index, 1u);
    EXPECT_EQ(duo->toString(), "Duo(true)");
    EXPECT_TRUE(rt::Value(duo).equals(rt::Value(scheme().create("Duo", {true}))));
    EXPECT_FALSE(rt::Value(duo).equals(rt::Value(scheme().create("Duo", {false}))));
    EXPECT_EQ(rt::Registry::findEnum("test.Scheme"), &scheme());
}

TEST(Enums, LookupChecksNameAndArgumentCount) {
    EXPECT_THROW(scheme().create("Duo", {}), rt::Error);
    EXPECT_THROW(scheme().create("Solo", {true, false}), rt::Error);
    EXPECT_THROW(scheme().create("Trio", {}), rt::Error);
    // Read from the type value, a constructor without arguments is already a value, while one with
    // arguments is something to call.
    rt::Value type = rt::Registry::enumType(scheme());
    EXPECT_EQ(type.get("None").toString(), "None");
    EXPECT_EQ(rt::callValue(type.get("Solo"), {false}).toString(), "Solo(false)");
}
