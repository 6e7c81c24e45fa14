/*
 * Checks the CoolUtil helpers: text files split into trimmed lines, integer ranges, clamping, and
 * JSON read and written back. File paths are relative, so the tests need a working directory that
 * holds the assets/data fixtures.
 */
#include "source/core/CoolUtil.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(CoolUtil, TextFilesBecomeTrimmedLines) {
    struct Case {
        const char* path;
        Lines lines;
    };
    // An empty file gives one empty line, not an empty list. A byte order mark must not end up in
    // the first line.
    const Case cases[] = {
        {"assets/data/crlf.txt", {"a", "b", "", "c"}},
        {"assets/data/bom.txt", {"first", "second"}},
        {"assets/data/empty.txt", {""}},
    };
    for (auto& c : cases)
        EXPECT_EQ(CoolUtil::coolTextFile(c.path), c.lines) << c.path;
    // Only the ends of the whole text lose their blank lines. The three newlines in the middle
    // separate four entries, two of them empty.
    EXPECT_EQ(CoolUtil::trimmedLines("\v\f x \n\n\n y\t"), (Lines{"x", "", "", "y"}));
    EXPECT_THROW(CoolUtil::coolTextFile("assets/data/none.txt"), rt::Error);
    EXPECT_THROW(CoolUtil::coolDynamicTextFile("../outside.txt"), rt::Error);
}

TEST(CoolUtil, NumberArrayCountsUpToMaxExclusive) {
    struct Case {
        int32_t max, min;
        std::vector<int32_t> out;
    };
    // A minimum above the maximum gives an empty list. The last row ends right at INT32_MAX, so
    // counting must stop there without overflowing.
    const Case cases[] = {{4, 0, {0, 1, 2, 3}},
                          {4, 2, {2, 3}},
                          {2, 5, {}},
                          {-1, -3, {-3, -2}},
                          {INT32_MAX, INT32_MAX - 1, {INT32_MAX - 1}}};
    for (auto& c : cases)
        EXPECT_EQ(CoolUtil::numberArray(c.max, c.min), c.out) << c.max << " " << c.min;
}

TEST(CoolUtil, ClampHoldsTheValueBetweenTheBounds) {
    const double nan = std::nan("");
    struct Case {
        double lower, upper, value, out;
    };
    const Case cases[] = {{0, 10, 15, 10},   {0, 10, -3, 0},   {0, 10, 7, 7},
                          {nan, 10, 7, nan}, {0, nan, 7, nan}, {0, 10, nan, nan}};
    for (auto& c : cases) {
        double got = CoolUtil::clamp(c.lower, c.upper, c.value);
        // NaN never equals itself, so EXPECT_EQ could not check these rows. A NaN in any of the
        // three arguments must come out as NaN.
        if (std::isnan(c.out))
            EXPECT_TRUE(std::isnan(got)) << c.lower << " " << c.upper << " " << c.value;
        else
            EXPECT_EQ(got, c.out);
    }
}

} // namespace

namespace {

TEST(CoolUtil, JsonGoesThroughTheTolerantReaderAndTheIndentedWriter) {
    rt::Value v = CoolUtil::parseJson("// list\n{a: 1, 'b': [2, 3],}");
    EXPECT_EQ(CoolUtil::stringifyJson(v),
              "{\n     \"a\" : 1\n    ,\"b\" : [\n         2\n        ,3\n    ]\n}");
    EXPECT_EQ(CoolUtil::stringifyJson(v, false), "{\"a\":1,\"b\":[2,3]}");
    try {
        CoolUtil::parseJson("{\n\"a\" : 1,\n\"b\" 2}");
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        // The third line is "b" 2}, where the 2 is the fifth character.
        EXPECT_EQ(std::string(e.what()), "JSON Data on line 3: Expected ':' but got '2' instead. (column 5)");
    }
    // A bare number is refused as the top-level value.
    EXPECT_THROW(CoolUtil::stringifyJson(rt::Value(5)), rt::Error);
}

} // namespace
