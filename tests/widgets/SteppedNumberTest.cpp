/*
 * Checks a number that moves in steps between bounds, counts how many steps it has changed by and
 * shows itself as text. A small subclass catches the text, so no display object is needed. The
 * count is taken from the starting value and cut toward zero, and bounds apply when the value
 * changes, not when it starts.
 */
#include "source/widgets/SteppedNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double inf = INFINITY;

struct Shown : SteppedNumber {
    std::string text;
    Shown(double start, double step, double lower = -inf, double upper = inf) {
        // Called in the constructor body, when the text member exists and the override is already
        // in effect, so the first text is caught too.
        this->start(start, step, lower, upper);
    }
    void showText(const std::string& t) override { text = t; }
};

TEST(SteppedNumber, FirstCountUsesTheUnitStepFromZero) {
    Shown n(2.5, 0.5);
    EXPECT_EQ(n.value, 2.5);
    // The first count is (2.5 - 0) / 1 cut to 2. Later ones start from 2.5 and use the real step:
    // (3 - 2.5) / 0.5 = 1.
    EXPECT_EQ(n.changedBy, 2);
    EXPECT_EQ(n.text, "2.5");
    n.changeAmount(true);
    EXPECT_EQ(n.changedBy, 1);
}

TEST(SteppedNumber, StepsStopAtTheBounds) {
    Shown n(5, 1, 0, 10);
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        n.changeAmount(true);
        seen.push_back(n.value);
    }
    EXPECT_EQ(seen, (std::vector<double>{6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(n.text, "10");
    EXPECT_EQ(n.changedBy, 5);
    for (int i = 0; i < 12; ++i)
        n.changeAmount(false);
    EXPECT_EQ(n.value, 0);
    EXPECT_EQ(n.changedBy, -5);
}

TEST(SteppedNumber, RoundedTextHidesFloatError) {
    Shown n(0, 0.1);
    for (int i = 0; i < 3; ++i)
        n.changeAmount(true);
    // The stored value keeps the binary error, 0.30000000000000004, and only the text is rounded.
    EXPECT_EQ(n.value, 0.1 + 0.1 + 0.1);
    EXPECT_EQ(n.text, "0.3");
    EXPECT_EQ(n.changedBy, 3);
    n.set_value(0.1 + 0.2);
    EXPECT_EQ(n.text, "0.3"); // 15 significant digits already drop the error
    n.set_value(1.0 / 3);
    EXPECT_EQ(n.text, "0.333333333333333");
    EXPECT_EQ(SteppedNumber::roundedText(1.0 / 3), "0.333");
    EXPECT_EQ(SteppedNumber::roundedText(2.0005), "2.001");
}

TEST(SteppedNumber, StartOutsideTheBoundsStandsUntilChanged) {
    Shown n(15, 1, -inf, 10);
    EXPECT_EQ(n.value, 15);
    EXPECT_EQ(n.text, "15");
    // One step down gives 14, which the upper bound cuts to 10, five steps below the start of 15.
    n.changeAmount(false);
    EXPECT_EQ(n.value, 10);
    EXPECT_EQ(n.changedBy, -5);
    // Resetting makes the current value the new origin for the count and leaves the value itself
    // alone.
    n.resetValues();
    EXPECT_EQ(n.value, 10);
    EXPECT_EQ(n.changedBy, 0);
    EXPECT_EQ(n.text, "10");
}

TEST(SteppedNumber, StepsCountTowardZero) {
    Shown n(0, 0.4);
    EXPECT_EQ(n.set_value(-0.6), -0.6);
    // -0.6 / 0.4 is -1.5 and counts as -1, while 0.79 / 0.4 is 1.975 and counts as 1.
    EXPECT_EQ(n.changedBy, -1);
    n.set_value(0.79);
    EXPECT_EQ(n.changedBy, 1);
    for (int i = 0; i < 5; ++i)
        n.changeAmount(false);
    EXPECT_NEAR(n.value, 0.79 - 2.0, 1e-12);
}

} // namespace
