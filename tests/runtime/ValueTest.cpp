#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(NumberText, FloatsAsText) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {{97.5, "97.5"},   {100.0, "100"},          {0.1 + 0.2, "0.3"}, {-0.0, "-0"},
                 {1e21, "1e+21"},  {1.0 / 3, "0.333333333333333"}, {123456789012345678.0, "1.23456789012346e+17"},
                 {NAN, "NaN"},     {INFINITY, "Infinity"},   {-INFINITY, "-Infinity"}};
    for (auto& c : cases) EXPECT_EQ(rt::floatToString(c.in), c.out) << c.in;
    EXPECT_EQ(rt::Value(7).toString(), "7");
    EXPECT_EQ(rt::Value(7.0).toString(), "7");
}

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
    for (auto& c : cases) EXPECT_EQ(rt::floatToInt(c.in), c.out) << c.in;
}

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
    EXPECT_FALSE(rt::Value(0).equals(rt::Value(false)));
    EXPECT_FALSE(rt::Value().equals(rt::Value(0)));
    auto a = rt::make<rt::Array>(), b = rt::make<rt::Array>();
    EXPECT_FALSE(rt::Value(a).equals(rt::Value(b)));
    EXPECT_TRUE(rt::Value(a).equals(rt::Value(a)));
}

TEST(Values, RecordKeepsInsertionOrderPastTheIndexThreshold) {
    auto r = rt::make<rt::Record>();
    std::vector<std::string> keys;
    for (int i = 20; i > 0; --i) {
        keys.push_back("k" + std::to_string(i));
        r->set(keys.back(), i);
    }
    EXPECT_EQ(r->keys(), keys);
    EXPECT_EQ(r->get("k7").asInt(), 7);
    r->remove("k7");
    EXPECT_FALSE(r->has("k7"));
    EXPECT_EQ(r->get("k6").asInt(), 6);
    EXPECT_EQ(r->size(), 19u);
    EXPECT_EQ(rt::Record::of({{"a", 1}, {"b", "x"}})->toString(), "{a: 1, b: x}");
}

TEST(Values, MapsKeepOrderAfterRemoval) {
    rt::StringMap m;
    m.set("c", 1);
    m.set("a", 2);
    m.set("b", 3);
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
