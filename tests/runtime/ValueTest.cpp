/*
 * Pins down the runtime's value layer: number text and conversion, equality, ordered containers,
 * errors that carry values, and the nesting limit on walks over values. Number cases sit in small
 * tables of input and expected result, while container cases build a value, change it and read it
 * back through its text form. The nesting tests share two helpers, one that builds a list of a
 * given depth and one that turns a thrown error into text to compare.
 */
#include "runtime/Array.h"
#include "runtime/EnumInfo.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Fifteen significant digits are kept and trailing zeros dropped, so 0.1 + 0.2, stored as
// 0.30000000000000004, prints as 0.3, and a whole float prints like an int.
TEST(NumberText, FloatsAsText) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {{97.5, "97.5"},
                 {100.0, "100"},
                 {0.1 + 0.2, "0.3"},
                 {-0.0, "-0"},
                 {1e21, "1e+21"},
                 {1.0 / 3, "0.333333333333333"},
                 {123456789012345678.0, "1.23456789012346e+17"},
                 {NAN, "NaN"},
                 {INFINITY, "Infinity"},
                 {-INFINITY, "-Infinity"}};
    for (auto& c : cases)
        EXPECT_EQ(rt::floatToString(c.in), c.out) << c.in;
    EXPECT_EQ(rt::Value(7).toString(), "7");
    EXPECT_EQ(rt::Value(7.0).toString(), "7");
}

// The fraction is cut toward zero, then the value wraps modulo 2^32: 4294967301 gives 5 and
// 2147483648 gives -2147483648. 1e19 is past the int64 range but fits uint64, so its expected
// value is computed through uint64_t.
TEST(NumberText, FloatToIntKeepsLow32Bits) {
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{1.9, 1},
                 {-1.9, -1},
                 {2147483647.0, 2147483647},
                 {2147483648.0, -2147483648},
                 {4294967296.0 + 5, 5},
                 {-4294967296.0 - 5, -5},
                 {1e19, int32_t(uint32_t(uint64_t(1e19)))},
                 {NAN, -2147483648}};
    for (auto& c : cases)
        EXPECT_EQ(rt::floatToInt(c.in), c.out) << c.in;
}

// INT32_MAX + INT32_MAX is 4294967294, which wraps to -2. A plain signed addition that overflows
// is undefined in C++.
TEST(NumberText, WrappingAddStaysInt) {
    struct Case {
        int32_t a, b, sum;
    } cases[] = {
        {2, 3, 5}, {INT32_MAX, 1, INT32_MIN}, {INT32_MIN, -1, INT32_MAX}, {INT32_MAX, INT32_MAX, -2}};
    for (auto& c : cases)
        EXPECT_EQ(rt::wrappingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// NaN on either side must win, unlike std::fmin, which returns the other number. NaN never equals
// itself, hence isnan rather than a comparison.
TEST(NumberText, MinMaxKeepNaN) {
    EXPECT_TRUE(std::isnan(rt::mathMin(NAN, 1)));
    EXPECT_TRUE(std::isnan(rt::mathMax(1, NAN)));
    EXPECT_EQ(rt::mathMin(2, 1), 1);
    EXPECT_EQ(rt::mathMax(2, 1), 2);
}

TEST(NumberText, ParsePrefixes) {
    int32_t i = 0;
    EXPECT_TRUE(rt::parseIntPrefix(" 42abc", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(rt::parseIntPrefix("0x1F", i));
    EXPECT_EQ(i, 31);
    EXPECT_TRUE(rt::parseIntPrefix("-7", i));
    EXPECT_EQ(i, -7);
    EXPECT_FALSE(rt::parseIntPrefix("abc", i));
    EXPECT_EQ(rt::parseFloatPrefix("2.5x"), 2.5);
    EXPECT_TRUE(std::isnan(rt::parseFloatPrefix("x")));
}

TEST(Values, EqualityAcrossKinds) {
    EXPECT_TRUE(rt::Value(1).equals(rt::Value(1.0)));
    EXPECT_TRUE(rt::Value("ab").equals(rt::Value(std::string("ab"))));
    // No conversion between int and bool, or between null and 0, counts as equality, though int 1
    // equals float 1.0 above.
    EXPECT_FALSE(rt::Value(0).equals(rt::Value(false)));
    EXPECT_FALSE(rt::Value().equals(rt::Value(0)));
    // Two empty arrays have the same content, yet arrays compare by identity.
    auto a = rt::make<rt::Array>(), b = rt::make<rt::Array>();
    EXPECT_FALSE(rt::Value(a).equals(rt::Value(b)));
    EXPECT_TRUE(rt::Value(a).equals(rt::Value(a)));
}

TEST(Values, RecordKeepsInsertionOrderPastTheIndexThreshold) {
    auto r = rt::make<rt::Record>();
    std::vector<std::string> keys;
    // Keys go in from k20 down to k1, so an index that sorted them would return a different order.
    for (int i = 20; i > 0; --i) {
        keys.push_back("k" + std::to_string(i));
        r->set(keys.back(), i);
    }
    EXPECT_EQ(r->keys(), keys);
    EXPECT_EQ(r->get("k7").asInt(), 7);
    r->remove("k7");
    EXPECT_FALSE(r->has("k7"));
    // k6 was inserted right after k7, so removing k7 shifts its position; the lookup must still
    // find it.
    EXPECT_EQ(r->get("k6").asInt(), 6);
    EXPECT_EQ(r->size(), 19u);
    EXPECT_EQ(rt::Record::of({{"a", 1}, {"b", "x"}})->toString(), "{a: 1, b: x}");
}

TEST(Values, MapsKeepOrderAfterRemoval) {
    rt::StringMap m;
    m.set("c", 1);
    m.set("a", 2);
    m.set("b", 3);
    // Removing and setting a key again moves it to the end: c, a, b becomes c, b, a.
    m.remove("a");
    m.set("a", 4);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(m.get("b").asInt(), 3);
    EXPECT_EQ(m.toString(), "{c => 1, b => 3, a => 4}");
    rt::IntMap im;
    im.set(5, "x");
    EXPECT_TRUE(im.exists(5));
    EXPECT_TRUE(im.get(6).isNull());
}

TEST(Values, ArrayReadsPastEndAsNullAndGrowsOnWrite) {
    auto a = rt::Array::of({1, 2});
    EXPECT_TRUE(a->at(5).isNull());
    // Writing index 4 into two elements makes the size 5 and fills slots 2 and 3 with null.
    a->set(4, "e");
    EXPECT_EQ(a->size(), 5u);
    EXPECT_EQ(a->toString(), "[1,2,null,null,e]");
}

TEST(Values, ErrorCarriesAnyValue) {
    try {
        throw rt::Error(rt::Value(rt::Array::of({1, 2})));
    } catch (const rt::Error& e) {
        EXPECT_TRUE(e.value().isArray());
        EXPECT_STREQ(e.what(), "[1,2]");
    }
}

namespace {

// Wraps the int 1 in `depth` lists, so depth 2 gives [[1]] and depth 0 the bare int.
rt::Value nestedList(int depth) {
    rt::Value v(1);
    for (int i = 0; i < depth; ++i)
        v = rt::Value(rt::Array::of({v}));
    return v;
}

// An empty result means nothing was thrown. Exceptions of another type pass through and fail the
// test.
template <class Run> std::string errorText(Run run) {
    try {
        run();
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(Values, PrintingStopsAtTheNestingLimit) {
    const std::string tooDeep = "Cannot print a value nested deeper than 1000 levels";
    std::string text = nestedList(rt::kMaxValueNesting).toString();
    // Each level adds two brackets around the single digit: [[1]] at depth 2 has 2 * 2 + 1 = 5
    // characters.
    EXPECT_EQ(text.size(), size_t(2 * rt::kMaxValueNesting + 1));
    EXPECT_EQ(errorText([] { nestedList(rt::kMaxValueNesting + 1).toString(); }), tooDeep);
    EXPECT_EQ(errorText([] { nestedList(50000).toString(); }), tooDeep);
    // A list that holds itself stops the same way, and the next print starts from zero again.
    auto loop = rt::make<rt::Array>();
    loop->push(rt::Value(loop));
    EXPECT_EQ(errorText([&] { rt::Value(loop).toString(); }), tooDeep);
    // Breaks the reference from the list to itself, so it can be released once `loop` goes.
    loop->items().clear();
    // A depth count left raised by one of the failed prints would make this one, exactly at the
    // limit, throw as well.
    EXPECT_EQ(nestedList(rt::kMaxValueNesting).toString().size(), text.size());
}

TEST(Values, ComparingStopsAtTheNestingLimit) {
    static const rt::EnumInfo& wrap = rt::defineEnum("Wrap", "test.Wrap", {{"Some", 1}, {"None", 0}});
    auto nested = [](int depth) {
        rt::Value v(wrap.create("None", {}));
        for (int i = 0; i < depth; ++i)
            v = rt::Value(wrap.create("Some", {v}));
        return v;
    };
    EXPECT_TRUE(nested(100).equals(nested(100)));
    // The walk descends 99 levels in step, then meets Some on one side and None on the other.
    EXPECT_FALSE(nested(100).equals(nested(99)));
    EXPECT_EQ(errorText([&] { nested(20000).equals(nested(20000)); }),
              "Cannot compare a value nested deeper than 1000 levels");
    rt::Value same = nested(20000);
    EXPECT_TRUE(same.equals(same)); // the same object needs no walk
}
