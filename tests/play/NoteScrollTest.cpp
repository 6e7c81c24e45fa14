#include "source/play/NoteScroll.h"

#include "runtime/Value.h"

#include <gtest/gtest.h>

TEST(NoteScroll, ClipSpeedFromTheSaveField) {
    // Nothing writes the field: absent or not a number means the chart's speed.
    EXPECT_EQ(NoteScroll::clipSpeed(rt::Value(), 2.345), 2.35);
    EXPECT_EQ(NoteScroll::clipSpeed(rt::Value("fast"), 1.5), 1.5);
    EXPECT_EQ(NoteScroll::clipSpeed(rt::Value(1), 1.5), 1.5);
    EXPECT_EQ(NoteScroll::clipSpeed(rt::Value(3.0), 1.5), 3);
    EXPECT_EQ(NoteScroll::clipSpeed(rt::Value(std::numeric_limits<double>::quiet_NaN()), 1.5), 1.5);
}

TEST(NoteScroll, PositionsUpAndDown) {
    // 100 ms before its time a note stands 100 x 0.45 x speed 2 = 90 px from the line.
    EXPECT_DOUBLE_EQ(NoteScroll::displayedY(50, 900, 1000, false, 0.45, 2), 140);
    EXPECT_DOUBLE_EQ(NoteScroll::displayedY(555, 900, 1000, true, 0.45, 2), 465);
    EXPECT_DOUBLE_EQ(NoteScroll::displayedY(50, 900, 1000, false, 0.45, 2, 0.5), 95);
    EXPECT_DOUBLE_EQ(NoteScroll::provisionalY(50, 900, 1000, false, 2), 140);
    EXPECT_DOUBLE_EQ(NoteScroll::provisionalY(555, 900, 1000, true, 2), 465);
    EXPECT_NEAR(NoteScroll::drunkFactor(0), 0.5, 1e-12);
    EXPECT_EQ(NoteScroll::vanishAlpha(50, 50, 720, false), 0);
    EXPECT_EQ(NoteScroll::vanishAlpha(720, 50, 720, false), 1);
    EXPECT_EQ(NoteScroll::vanishAlpha(2000, 50, 720, false), 1);
    EXPECT_EQ(NoteScroll::vanishAlpha(555, 555, 720, true), 0);
    EXPECT_EQ(NoteScroll::vanishAlpha(0, 555, 720, true), 1);
}

TEST(NoteScroll, HeldPiecesClipPastTheLine) {
    NoteScroll::Clip c{};
    // Upscroll: a piece 40 px above the receptor's centre keeps its lower part.
    NoteScroll::Piece up{50, 0, 0.7, 2, 35, 88, 50, 44};
    ASSERT_TRUE(NoteScroll::clip(up, false, 50, 50, 112, c));
    EXPECT_DOUBLE_EQ(c.y, 28);
    EXPECT_DOUBLE_EQ(c.width, 50);
    EXPECT_DOUBLE_EQ(c.height, 44 - 28);
    up.y = 200; // not there yet
    EXPECT_FALSE(NoteScroll::clip(up, false, 50, 50, 112, c));
    // Downscroll: measured from the frame's bottom.
    NoteScroll::Piece down{600, 0, 0.7, 2, 35, 88, 50, 44};
    ASSERT_TRUE(NoteScroll::clip(down, true, 555, 555, 112, c));
    EXPECT_DOUBLE_EQ(c.height, (555 + 56 - 600) / 2.0);
    EXPECT_DOUBLE_EQ(c.y, 44 - c.height);
    EXPECT_DOUBLE_EQ(c.width, 100);
    down.y = 300;
    EXPECT_FALSE(NoteScroll::clip(down, true, 555, 555, 112, c));
}
