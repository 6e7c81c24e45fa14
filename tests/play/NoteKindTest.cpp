/*
 * Checks how a chart's note number splits into a band, a column and, for the highest bands, a
 * special index. The same numbers also carry the side of the note and can be moved from the mine
 * band to the nuke band.
 */
#include "source/play/NoteKind.h"

#include "runtime/Error.h"

#include <gtest/gtest.h>

using Band = NoteKind::Band;

TEST(NoteKind, BandsColumnsAndSpecialEntries) {
    struct Row {
        int32_t value, amount, column;
        Band band;
        int32_t special;
    } rows[] = {
        {0, 4, 0, Band::Plain, -1},   {7, 4, 3, Band::Plain, -1},   {8, 4, 0, Band::Mine, -1},
        {15, 4, 3, Band::Mine, -1},   {17, 4, 1, Band::Lift, -1},   {26, 4, 2, Band::Nuke, -1},
        {35, 4, 3, Band::Drain, -1},  {44, 4, 0, Band::Special, 0}, {52, 4, 0, Band::Special, 1},
        {-3, 4, -3, Band::Plain, -1}, // the remainder keeps the sign of the chart value
        {11, 6, 5, Band::Plain, -1},  {12, 6, 0, Band::Mine, -1},
    };
    // A band is twice the column count wide. With 4 columns, 26 / 8 = 3 is the Nuke band and 26 %
    // 4 = 2 the column; with 6 columns a band holds 12 values, so 11 is still plain.
    for (const Row& r : rows) {
        NoteKind::Decoded d = NoteKind::decode(r.value, r.amount);
        EXPECT_EQ(d.column, r.column) << r.value;
        EXPECT_EQ(d.band, r.band) << r.value;
        EXPECT_EQ(d.specialIndex, r.special) << r.value;
    }
}

TEST(NoteKind, ZeroColumnsIsTheModError) {
    try {
        NoteKind::decode(3, 0);
        // Without this the test would pass when decode throws nothing.
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.value().toString(), "Mod by 0 Error.");
    }
}

TEST(NoteKind, SideByEightAndMineToNuke) {
    // The side test divides by 8 whatever the column count.
    for (auto [value, other] : {std::pair{0.0, false},
                                {3.0, false},
                                {4.0, true},
                                {7.0, true},
                                {9.0, false},
                                {13.0, true},
                                {5.0, true}})
        EXPECT_EQ(NoteKind::otherSide(value), other) << value;
    // Two bands up is 2 * 8 = 16, so 9 becomes 25 and keeps column 1.
    EXPECT_EQ(NoteKind::mineToNuke(9, 4), 25);
    EXPECT_EQ(NoteKind::mineToNuke(25, 4), 25); // a nuke stays, so converting twice changes nothing
    EXPECT_EQ(NoteKind::mineToNuke(3, 4), 3);
}
