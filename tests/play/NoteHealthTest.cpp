/*
 * Checks how much health a judged note gives or takes under the rating table, the flat rule, fixed
 * amounts, and for mines and nukes. Whole rows go through expectRow, which runs one note with one
 * set of factors over the six ratings. Some tests change a note between checks, so later
 * expectations depend on the fields set before them.
 */
#include "source/play/NoteHealth.h"

#include <gtest/gtest.h>

namespace {

// Each want row follows this order, so moving a rating here means moving its number in all the
// rows.
const char* const six[] = {"sick", "good", "bad", "shit", "wayoff", "miss"};

void expectRow(const NoteHealth::Note& note, const NoteHealth::Factors& f, const double (&want)[6],
               const char* what) {
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(NoteHealth::change(note, six[i], f), want[i], 1e-12) << what << " " << six[i];
}

} // namespace

TEST(NoteHealth, RatingTableAndCutoffs) {
    NoteHealth::Note plain;
    expectRow(plain, {}, {0.07, 0.03, -0.03, -0.06, -0.06, -0.04}, "default");
    expectRow(plain, {1, 1, true}, {0.1, 0.04, -0.06, -0.2, -0.2, -0.04}, "vorn");
    NoteHealth::Note missCut;
    // Ratings ahead of the cutoff gain and the cutoff itself loses: bad turns from -0.03 to 0.03,
    // while miss stays at -0.04.
    missCut.healCutoff = "miss";
    expectRow(missCut, {}, {0.07, 0.03, 0.03, 0.06, 0.06, -0.04}, "cutoff miss");
    NoteHealth::Note sickCut;
    sickCut.healCutoff = "sick";
    expectRow(sickCut, {}, {-0.07, -0.03, -0.03, -0.06, -0.06, -0.04}, "cutoff sick");
    NoteHealth::Note none;
    none.healCutoff = "none";
    expectRow(none, {}, {0, 0, 0, 0, 0, 0}, "cutoff none");
    EXPECT_EQ(NoteHealth::change(plain, "perfect", {}), 0);
}

TEST(NoteHealth, FlatRuleAmountsAndFactors) {
    NoteHealth::Note flat;
    flat.consistentHealth = true;
    expectRow(flat, {}, {0.04, 0.04, -0.04, -0.04, -0.04, -0.04}, "flat");
    flat.healCutoff = "none";
    expectRow(flat, {}, {0.04, 0.04, 0.04, 0.04, 0.04, 0.04}, "flat none");

    NoteHealth::Note plain;
    EXPECT_NEAR(NoteHealth::change(plain, "miss", {1, 2}), -0.08, 1e-12);
    // The first factor scales gains and the second losses, so 0.07 * 3 = 0.21.
    EXPECT_NEAR(NoteHealth::change(plain, "sick", {3, 2}), 0.21, 1e-12);
    plain.ignoreHealthMods = true;
    EXPECT_NEAR(NoteHealth::change(plain, "miss", {1, 2}), -0.04, 1e-12);

    NoteHealth::Note fixed;
    fixed.healAmount = 0.5;
    fixed.damageAmount = -0.25;
    fixed.healMultiplier = 10;
    // The fixed amount takes the factor but not the note's own multiplier of 10: 0.5 * 2 = 1.
    EXPECT_NEAR(NoteHealth::change(fixed, "sick", {2, 1}), 1.0, 1e-12);
    EXPECT_NEAR(NoteHealth::change(fixed, "bad", {1, 2}), -0.5, 1e-12);
    // A zero of the "none" cutoff goes through the loss side too.
    fixed.healCutoff = "none";
    EXPECT_NEAR(NoteHealth::change(fixed, "sick", {}), -0.25, 1e-12);
}

TEST(NoteHealth, MinesAndNukesIgnoreEverythingElse) {
    NoteHealth::Note mine;
    mine.mine = true;
    mine.healAmount = 5;
    EXPECT_EQ(NoteHealth::change(mine, "sick", {9, 9}), -0.45);
    EXPECT_EQ(NoteHealth::change(mine, "miss", {9, 9}), 0);
    NoteHealth::Note nuke;
    nuke.nuke = true;
    EXPECT_EQ(NoteHealth::change(nuke, "wayoff", {}), -69);
    EXPECT_EQ(NoteHealth::change(nuke, "miss", {}), 0);
}
