#include "source/rules/SustainPieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(SustainPieces, OnePerStepBegunByAMillisecondUpToTheChartLength) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double sustainLength, stepCrochet;
        int32_t sections, pieces;
    } rows[] = {
        {0, 150, 4, 0},
        {149.9, 150, 4, 1},
        {150, 150, 4, 1},
        // A remainder under 1 ms begins no piece: the pack's 341 ms holds at 132 bpm are 3.0008 steps.
        {0.5, 150, 4, 0},
        {450.999, 150, 4, 3},
        {451, 150, 4, 4},
        {341, 60000.0 / 132 / 4, 4, 3},
        {1000, 150, 4, 7},
        {300, 150, 4, 2},
        // Never more pieces than the chart has steps (16 per section).
        {150 * 64, 150, 4, 64},
        {150 * 65, 150, 4, 64},
        {1e15, 150, 4, 64},
        {inf, 150, 4, 64},
        {1e300, 1e-300, INT32_MAX, INT32_MAX},
        // Broken lengths and clocks build nothing.
        {-300, 150, 4, 0},
        {NAN, 150, 4, 0},
        {300, 0, 4, 64}, // a zero step makes the hold endless: the chart length bounds it
        {300, NAN, 4, 0},
        {300, 150, 0, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SustainPieces::count(r.sustainLength, r.stepCrochet, r.sections), r.pieces)
            << r.sustainLength << " / " << r.stepCrochet << " over " << r.sections << " sections";
}
