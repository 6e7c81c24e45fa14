/*
 * Checks how Main::frameRate turns the fpsCap option into a whole rate: 59.9 is cut to 59, huge
 * values stop at 1000, and non-numbers, NaN and values below 1 give 60.
 */
#include "source/core/Main.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Main, FrameRateFollowsFpsCapWithinWhatTheEngineRuns) {
    struct Case {
        rt::Value fpsCap;
        int32_t rate;
    };
    const Case cases[] = {
        {120, 120}, {59.9, 59}, {1, 1},    {rt::Value(), 60},  {"144", 60},  {true, 60},
        {0, 60},    {0.5, 60},  {-30, 60}, {std::nan(""), 60}, {1e12, 1000}, {INFINITY, 1000},
    };
    for (auto& c : cases)
        EXPECT_EQ(Main::frameRate(c.fpsCap), c.rate) << c.fpsCap.toString();
}

} // namespace
