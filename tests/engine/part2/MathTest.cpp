/*
 * Checks the number helpers for wrapping, rounding, limits, angles and sorting against values
 * worked out by hand, with no engine services running.
 */
#include "engine/fx/FlxAngle.h"
#include "engine/fx/FlxMath.h"
#include "engine/fx/FlxSort.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Math, WrapFromEitherSide) {
    struct Case {
        // Both ends belong to the range, so 0 to 4 spans five values: -7 + 2 * 5 = 3. From 3 to 5
        // the span is three, and 12 - 3 * 3 = 3.
        int32_t value, min, max, expected;
    } cases[] = {{-1, 0, 4, 4}, {5, 0, 4, 0}, {2, 0, 4, 2}, {-7, 0, 4, 3}, {12, 3, 5, 3}, {0, 0, 0, 0}};
    for (auto& c : cases)
        EXPECT_EQ(FlxMath::wrap(c.value, c.min, c.max), c.expected) << c.value;
}

TEST(Math, RoundingRemappingBounds) {
    EXPECT_EQ(FlxMath::roundDecimal(1.005 * 1000 / 1000, 2), 1.0); // binary 1.005 is just under
    EXPECT_EQ(FlxMath::roundDecimal(2.345, 1), 2.3);
    EXPECT_EQ(FlxMath::roundDecimal(-1.25, 1), -1.2); // halves go up
    EXPECT_EQ(FlxMath::remapToRange(5, 0, 10, 100, 200), 150);
    // A null limit leaves that side open.
    EXPECT_EQ(FlxMath::bound(5, rt::Value(), rt::Value(3)), 3);
    EXPECT_EQ(FlxMath::bound(-5, rt::Value(0), rt::Value()), 0);
    EXPECT_EQ(FlxMath::getDecimals(1.25), 2);
    EXPECT_EQ(FlxMath::getDecimals(90), 0);
    // fastSin is an approximation, so it is compared with a tolerance.
    EXPECT_NEAR(FlxMath::fastSin(1.0), std::sin(1.0), 0.002);
}

TEST(Math, AnglesAndSorting) {
    // Results stay within half a turn of zero: 270 - 360 = -90 and -190 + 360 = 170.
    EXPECT_EQ(FlxAngle::wrapAngle(270), -90);
    EXPECT_EQ(FlxAngle::wrapAngle(-190), 170);
    EXPECT_NEAR(FlxAngle::angleBetweenPoints(0, 0, 0, 1, true), 90, 1e-9);
    EXPECT_EQ(FlxSort::byValues(FlxSort::ASCENDING, 1, 2), -1);
    EXPECT_EQ(FlxSort::byValues(FlxSort::DESCENDING, 1, 2), 1);
    EXPECT_EQ(FlxSort::byValues(FlxSort::ASCENDING, 2, 2), 0);
}

} // namespace
