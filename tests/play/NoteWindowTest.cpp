/*
 * Runs a table of lateness values through NoteWindow::judge and checks both flags it returns for
 * plain, mine and nuke notes.
 */
#include "source/play/NoteWindow.h"

#include <gtest/gtest.h>

TEST(NoteWindow, WindowsByKindAndTimingMultiplier) {
    // In order the plain, bad and shit windows in ms. Negative lateBy is early: timing 2 moves the
    // early edge from -203 to -406, so -405 can be hit.
    const NoteWindow::Windows w{203, 135, 166};
    struct Row {
        double lateBy, timing;
        bool mine, nuke, canBeHit, tooLate;
    } rows[] = {
        {-202, 1, false, false, true, false}, {-203, 1, false, false, false, false},
        {-405, 2, false, false, true, false}, // twice as wide early...
        {204, 2, false, false, true, true},   // ...but late by the plain edge
        {202, 1, false, false, true, false},  {134, 1, false, true, true, false}, // nuke: the bad window
        {136, 1, false, true, false, true},   {165, 1, true, false, true, false}, // mine: the shit window
        {167, 1, true, false, false, true},   {-170, 1, true, false, false, false},
    };
    for (const Row& r : rows) {
        NoteWindow::Result got = NoteWindow::judge(r.lateBy, r.timing, r.mine, r.nuke, w);
        EXPECT_EQ(got.canBeHit, r.canBeHit) << r.lateBy << " x" << r.timing;
        EXPECT_EQ(got.tooLate, r.tooLate) << r.lateBy << " x" << r.timing;
    }
}
