#include "runtime/Args.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// A view of a temporary vector would dangle at the end of the statement, so it cannot be built.
static_assert(!std::is_constructible_v<rt::Args, std::vector<rt::Value>&&>);
static_assert(std::is_constructible_v<rt::Args, const std::vector<rt::Value>&>);

TEST(ArgsTest, ABracedListOutlivesItsStatement) {
    rt::Value x("first"), y("second");
    rt::Args few = {x, y};
    rt::Args many = {x, y, x, y, x, y, x}; // more than are kept in place
    x = y = rt::Value();
    EXPECT_EQ(few[0].asString(), "first");
    EXPECT_EQ(few[1].asString(), "second");
    EXPECT_EQ(many.size(), 7u);
    EXPECT_EQ(many[6].asString(), "first");
    EXPECT_TRUE(many[7].isNull()) << "past the end reads as null";

    rt::Args copy = many, assigned;
    assigned = few;
    many = few = rt::Args(); // the copies own their values
    EXPECT_EQ(copy[5].asString(), "second");
    EXPECT_EQ(assigned[1].asString(), "second");
}

TEST(ArgsTest, AViewOfAVectorSeesTheVector) {
    std::vector<rt::Value> values{rt::Value(1), rt::Value(2)};
    rt::Args view(values);
    rt::Args copy = view;
    EXPECT_EQ(copy.data, values.data()) << "a copied view still views, without copying the values";
    EXPECT_EQ(copy[1], rt::Value(2));
}

} // namespace
