/*
 * Checks that a typed C++ list and the Array seen by scripts are one object, so a change on either
 * side shows on the other. The element type guards that Array: a push, set or resize through the
 * script side converts the value or throws.
 */
#include "runtime/Binding.h"

#include <gtest/gtest.h>

namespace {

class Thing : public rt::Object {
    RT_CLASS(Thing)
};

} // namespace

RT_REFLECT(Thing, "Thing", "test.Thing") {}

namespace {

TEST(ListOfTest, ScriptsAndCxxShareOneTypedArray) {
    rt::ListOf<int32_t> frames{1, 2};
    rt::Value seen = rt::toValue(frames);
    EXPECT_EQ(seen.asObject(), rt::toValue(frames).asObject()) << "the same Array each read";
    // The Float is stored as 3, its fraction dropped.
    seen.asArray()->push(rt::Value(3.7));
    EXPECT_EQ(frames.toVector(), (std::vector<int32_t>{1, 2, 3})) << "a Float reads by the 32-bit rule";
    EXPECT_THROW(seen.asArray()->push(rt::Value("x")), rt::Error);
    EXPECT_EQ(frames.size(), 3u);

    auto given = rt::Array::of({rt::Value(7)});
    auto adopted = rt::fromValue<rt::ListOf<int32_t>>(rt::Value(given));
    EXPECT_EQ(rt::toValue(adopted).asObject(), given.get()) << "an assigned Array is kept, not copied";
    EXPECT_THROW(given->set(0, rt::Value("x")), rt::Error) << "and now refuses other kinds";
    // An Array that already holds a wrong kind is refused when it is adopted, not at a later read.
    EXPECT_THROW(rt::fromValue<rt::ListOf<int32_t>>(rt::Value(rt::Array::of({rt::Value("x")}))), rt::Error);
}

TEST(ListOfTest, NullsOnlyWhereTheListHasHoles) {
    rt::ListOf<Thing> things;
    rt::Array& plain = things.array();
    EXPECT_THROW(plain.push(rt::Value()), rt::Error) << "an object list takes no null";
    EXPECT_THROW(plain.resize(2), rt::Error) << "nor the nulls of growing";
    EXPECT_THROW(plain.push(rt::Value(rt::make<rt::Array>())), rt::Error) << "nor another class";
    plain.push(rt::Value(rt::make<Thing>()));
    EXPECT_EQ(things.size(), 1u);

    rt::ListWithHoles<Thing> slots{nullptr, rt::make<Thing>()};
    // Growing is allowed here because the new third slot may be a null.
    slots.array().resize(3);
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], nullptr);

    rt::ListOf<std::string> names{"a"};
    // A null in a string list does not throw but reads as an empty string.
    names.array().push(rt::Value());
    EXPECT_EQ(names.toVector(), (std::vector<std::string>{"a", ""}));
}

TEST(ListOfTest, TakeAllEmptiesTheSharedArrayAndKeepsItsObjects) {
    rt::ListWithHoles<Thing> slots{nullptr, rt::make<Thing>()};
    rt::Value seen = rt::toValue(slots);
    auto taken = slots.takeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].get(), nullptr) << "a hole stays a hole";
    // A count of 1 shows that the emptied Array no longer holds the object.
    EXPECT_EQ(taken[1]->refCount(), 1) << "alive through the taken copy alone";
    EXPECT_EQ(seen.asArray()->size(), 0u) << "emptied in place, as a script holding it sees";
    EXPECT_EQ(rt::toValue(slots).asObject(), seen.asObject());
}

TEST(ListOfTest, ALoopSeesChangesTheBodyMakes) {
    rt::ListOf<int32_t> list{1, 2, 3};
    std::vector<int32_t> visited;
    // At 1, erase(2) removes index 2 and leaves {1, 2}. At 2 the variable gets a new list, but the
    // loop still walks the old one, which has ended, so 9 is never visited.
    for (int32_t i : list) {
        visited.push_back(i);
        if (i == 1) list.erase(2);                 // shrinks under the loop
        if (i == 2) list = rt::ListOf<int32_t>{9}; // replaced: the loop keeps to the old list
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.toVector(), (std::vector<int32_t>{9}));
}

} // namespace
