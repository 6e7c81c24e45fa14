/*
 * Checks FlxRandom through properties that hold for any sequence: equal seeds repeat, ranges and
 * exclusions are kept, and a shuffle loses nothing. Seeds are fixed, so a run gives the same draws
 * each time.
 */
#include "engine/fx/FlxRandom.h"
#include "runtime/Array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(Random, SameSeedSameSequence) {
    FlxRandom a(rt::Value(42)), b(rt::Value(42)), c(rt::Value(43));
    std::vector<int32_t> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.intRange(0, 1000, {}));
        sb.push_back(b.intRange(0, 1000, {}));
        sc.push_back(c.intRange(0, 1000, {}));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Setting the seed again starts the sequence over, so the next draw equals the first one.
    a.set_initialSeed(42);
    EXPECT_EQ(a.intRange(0, 1000, {}), sa[0]);
}

TEST(Random, IntsAreInclusiveAndSkipExclusions) {
    FlxRandom r(rt::Value(7));
    std::set<int32_t> seen;
    auto excludes = rt::Value(rt::Array::of({2}));
    for (int i = 0; i < 500; ++i)
        seen.insert(r.intRange(1, 4, excludes));
    EXPECT_EQ(seen, (std::set<int32_t>{1, 3, 4}));
    EXPECT_EQ(r.intRange(5, 5, {}), 5);
    // With both values excluded nothing is left to return, so the call must throw instead of
    // drawing forever.
    EXPECT_THROW(r.intRange(1, 2, rt::Value(rt::Array::of({1, 2}))), rt::Error);
}

TEST(Random, FloatsBoolsPickAndShuffle) {
    FlxRandom r(rt::Value(99));
    for (int i = 0; i < 200; ++i) {
        double f = r.floatRange(2, 3, {});
        // The lower end can be drawn and the upper one cannot, unlike the integer ranges.
        EXPECT_GE(f, 2);
        EXPECT_LT(f, 3);
        // The argument is a chance in percent, so 0 never succeeds and 100 always does.
        EXPECT_FALSE(r.boolean(0));
        EXPECT_TRUE(r.boolean(100));
    }
    auto arr = rt::Array::of({1, 2, 3, 4, 5, 6});
    r.shuffle(rt::Value(arr));
    // The order after the shuffle is kept here, and a sorted copy shows that no element was lost
    // or doubled.
    auto items = arr->items();
    std::vector<int32_t> sorted;
    for (auto& v : items)
        sorted.push_back(v.asInt());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // Only index 2 has any weight, so the pick is certain whatever the shuffle put there.
    auto weights = rt::Value(rt::Array::of({0.0, 0.0, 1.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(r.getObject(rt::Value(arr), weights, 0, {}).asInt(), items[2].asInt());
    EXPECT_TRUE(r.getObject(rt::Value(rt::Array::of({})), {}, 0, {}).isNull());
}

} // namespace
