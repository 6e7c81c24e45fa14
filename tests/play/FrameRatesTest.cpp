/*
 * Checks that the per-frame health, zoom and icon rules do not depend on the frame rate. The first
 * test pins what one sixtieth of a second does; the second applies the rules over a whole second
 * at other rates and compares the totals with those at sixty.
 */
#include "source/play/FrameRates.h"

#include <gtest/gtest.h>

namespace {

// Runs a drift for one second of game time at a given update rate.
template <class Step> double overOneSecond(int fps, double start, Step step) {
    double v = start;
    for (int i = 0; i < fps; ++i)
        v = step(v, 1.0 / fps);
    return v;
}

} // namespace

TEST(FrameRates, PlainPerFrameRulesAtSixty) {
    const double e = 1.0 / 60;
    EXPECT_NEAR(FrameRates::regeneration(600, false, e), 0.001, 1e-15);
    EXPECT_NEAR(FrameRates::regeneration(600, true, e), -0.001, 1e-15);
    EXPECT_NEAR(FrameRates::drain(700, false, e), -0.001, 1e-15);
    EXPECT_NEAR(FrameRates::drain(700, true, e), 0.001, 1e-15);
    EXPECT_NEAR(FrameRates::easeZoom(1.2, 1.05, e), 1.05 + 0.15 * 0.95, 1e-12);
    // The width above 150 is halved and the result cut to a whole pixel: 180 gives 165, and 151
    // gives 150.5, cut to 150.
    EXPECT_EQ(FrameRates::iconWidth(180, e), 165);
    EXPECT_EQ(FrameRates::iconWidth(151, e), 150);
}

TEST(FrameRates, OneSecondAtOneHundredTwentyMatchesSixty) {
    for (int fps : {120, 144, 30}) {
        SCOPED_TRACE(fps);
        auto regen = [](double h, double e) { return h + FrameRates::regeneration(6000, false, e); };
        EXPECT_NEAR(overOneSecond(fps, 1, regen), overOneSecond(60, 1, regen), 1e-12);
        auto drain = [](double h, double e) { return h + FrameRates::drain(7000, false, e); };
        EXPECT_NEAR(overOneSecond(fps, 1, drain), overOneSecond(60, 1, drain), 1e-12);
        auto zoom = [](double z, double e) { return FrameRates::easeZoom(z, 1.05, e); };
        EXPECT_NEAR(overOneSecond(fps, 1.3, zoom), overOneSecond(60, 1.3, zoom), 1e-12);
    }
    // The icon is cut to whole pixels each frame, so it settles on 150 at any rate.
    auto icon = [](double w, double e) { return double(FrameRates::iconWidth(w, e)); };
    EXPECT_EQ(overOneSecond(120, 180, icon), 150);
    // At sixty the widths run 165, 157, 153, 151, 150 and then stay.
    EXPECT_EQ(overOneSecond(60, 180, icon), 150);
}
