/*
 * Checks the arithmetic behind the offset editor: the size of a step, the wrapping choice, the
 * move by arrow keys and the text of a line. The helpers take plain values and hold no state
 * between calls, so the cases can run in any order.
 */
#include "source/editors/OffsetEdit.h"

#include <gtest/gtest.h>

TEST(OffsetEdit, TheStepTakesControlOverShift) {
    EXPECT_EQ(OffsetEdit::step(false, false), 1);
    EXPECT_EQ(OffsetEdit::step(false, true), 10);
    EXPECT_EQ(OffsetEdit::step(true, false), 100);
    EXPECT_EQ(OffsetEdit::step(true, true), 100);
}

// With six entries, one step back from 0 gives 5 and one step on from 5 gives 0. A count of 0 has
// to be caught before any remainder is taken, since dividing by zero is undefined; it gives 0.
TEST(OffsetEdit, TheChoiceWrapsAtBothEndsAndHasNothingToChooseInAnEmptyList) {
    struct Case {
        int32_t current, delta, count, want;
    } cases[] = {{0, -1, 6, 5}, {5, 1, 6, 0}, {2, 1, 6, 3}, {0, 0, 6, 0},
                 {0, -1, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(OffsetEdit::choose(c.current, c.delta, c.count), c.want)
            << c.current << " + " << c.delta << " of " << c.count;
}

TEST(OffsetEdit, ArrowsMoveTheDrawingOffsetAgainstTheirDirection) {
    // The first flag raises y and the second lowers it; the third raises x and the fourth lowers
    // it, each by m.
    struct Case {
        OffsetEdit::Arrows arrows;
        int32_t m;
        double x, y;
    } cases[] = {
        {{true, false, false, false}, 100, 0, 100}, {{false, true, false, false}, 10, 0, -10},
        {{false, false, true, false}, 1, 1, 0},     {{false, false, false, true}, 1, -1, 0},
        {{true, true, false, false}, 10, 0, 0}, // both in one frame cancel
        {{true, false, true, false}, 10, 10, 10},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        OffsetEdit::nudge(x, y, c.arrows, c.m);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// Whole numbers appear without a fraction, while 0.5 and 1.25 keep theirs.
TEST(OffsetEdit, ALineListsThePairAsTheRuntimeWritesNumbers) {
    EXPECT_EQ(OffsetEdit::line("idle", 0, 0), "idle: [0,0]");
    EXPECT_EQ(OffsetEdit::line("singUP", -12, 100), "singUP: [-12,100]");
    EXPECT_EQ(OffsetEdit::line("hey", 0.5, 1.25), "hey: [0.5,1.25]");
}
