// The editor's note sprite over the committed pack's note sheet.
#include "source/editors/EdtNote.h"
#include "engine/core/FlxG.h"
#include "source/core/Main.h"
#include "source/editors/EdtNoteSheet.h"

#include <gtest/gtest.h>

namespace {

// Resets the note sheet before each test, so that none starts with a sheet or custom copies left
// by another.
class EdtNoteOnPack : public ::testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        Main::recordCwd();
        EdtNoteSheet::reset();
    }
};

// Strips the trailing frame number, so "red0001" gives "red". For a name of digits only,
// find_last_not_of returns npos, which wraps to 0 when 1 is added and gives an empty string.
std::string framePrefix(EdtNote& note) {
    std::string name = note.animation->get_frameName();
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

} // namespace

TEST_F(EdtNoteOnPack, KindsAndLooks) {
    // The column is data % 8 and data / 8 picks the kind: 25 is column 1 of group 3, a nuke, and
    // 34 column 2 of group 4, a drain. The colour repeats every four columns, so 7 is red. The
    // lift flag is separate: with it, 12 stays a mine in its frames but is also a lift and is not
    // sung. 2000000000 lies far past the known groups and looks like a plain note.
    struct Case {
        int32_t data;
        bool lift;
        int32_t column;
        bool mine, isLift, nuke, drain, sung;
        const char* animation;
        const char* frames;
    } cases[] = {
        {7, false, 7, false, false, false, false, true, "redScroll", "red"},
        {8, false, 0, true, false, false, false, true, "purpleScroll", "purple mine"},
        {16, false, 0, false, true, false, false, true, "purpleScroll", "purple lift"},
        {16, true, 0, false, true, false, false, false, "purpleScroll", "purple lift"},
        {25, false, 1, false, false, true, false, true, "blueScroll", "blue nuke"},
        {34, false, 2, false, false, false, true, true, "greenScroll", "green"},
        {12, true, 4, true, true, false, false, false, "purpleScroll", "purple mine"},
        {2000000000, false, 0, false, false, false, false, true, "purpleScroll", "purple"},
    };
    for (const Case& c : cases) {
        auto note = rt::make<EdtNote>(100, c.data, rt::Value(c.lift));
        SCOPED_TRACE(c.data);
        EXPECT_EQ(note->noteData, c.column);
        EXPECT_EQ(note->mineNote, c.mine);
        EXPECT_EQ(note->isLiftNote, c.isLift);
        EXPECT_EQ(note->nukeNote, c.nuke);
        EXPECT_EQ(note->drainNote, c.drain);
        EXPECT_EQ(note->shouldBeSung, c.sung);
        EXPECT_EQ(note->animation->get_name(), c.animation);
        EXPECT_EQ(framePrefix(*note), c.frames);
        // Both sides share the same four positions, so the remainder by 4 is used and not the
        // column: 7 lands at 50 + 112 * 3 = 386, and 12, in column 4, at 50.
        EXPECT_DOUBLE_EQ(note->x, 50 + 112 * (c.data % 4));
        EXPECT_DOUBLE_EQ(note->y, -2000);
    }
    // A negative number belongs to no column or kind. The note is still made, keeps the number as
    // it is and stays at the base position.
    auto negative = rt::make<EdtNote>(0, -3);
    EXPECT_EQ(negative->noteData, -3);
    EXPECT_FALSE(negative->mineNote || negative->isLiftNote || negative->nukeNote || negative->drainNote);
    EXPECT_DOUBLE_EQ(negative->x, 50) << "no column offset";
    EXPECT_EQ(negative->animation->get_name(), "") << "no animation started";
}

TEST_F(EdtNoteOnPack, EveryNoteSharesTheOneSheet) {
    // 1 is a plain note and 10 a mine in another column, yet both must point to the very same
    // frames object.
    auto a = rt::make<EdtNote>(0, 1), b = rt::make<EdtNote>(0, 10);
    EXPECT_EQ(a->get_frames(), b->get_frames()) << "the sheet is decoded once per visit";
    EXPECT_GT(a->get_numFrames(), 0);
}

TEST_F(EdtNoteOnPack, CustomKindsGetOneCopyEachWithTheirNumber) {
    auto& copies = EdtNote::coolCustomGraphics();
    // The list is shared by the whole class, so it is emptied through the reference to make the
    // lengths below independent of earlier notes.
    copies = rt::make<rt::Array>();
    // Custom kinds start at 40 and take eight numbers each, so 56 gives (56 - 40) / 8 + 1 = 3. The
    // copy goes to index 2, and the two slots before it are filled with nulls.
    auto third = rt::make<EdtNote>(0, 56);
    ASSERT_EQ(copies->length(), 3) << "custom number 3 is copy index 2";
    EXPECT_TRUE(copies->at(0).isNull() && copies->at(1).isNull());
    EXPECT_NE(third->get_frames(), &EdtNoteSheet::frames()) << "drawn into a copy, not the shared sheet";
    // 40 and 47 are the two ends of the first custom group, so they share one copy although their
    // columns differ.
    auto first = rt::make<EdtNote>(0, 40), sameNumber = rt::make<EdtNote>(0, 47);
    EXPECT_EQ(first->get_frames(), sameNumber->get_frames());
    EXPECT_EQ(first->get_graphic(), copies->at(0).as<FlxGraphic>());
    EXPECT_EQ(sameNumber->animation->get_name(), "redScroll");
    // The number is drawn into the copy: the copy's pixels differ from the sheet's in that frame.
    BitmapData& sheet = *EdtNoteSheet::frames().parent->bitmap;
    BitmapData& copy = *first->get_graphic()->bitmap;
    size_t differing = 0;
    for (int32_t i = 0; i < sheet.get_width() * sheet.get_height(); ++i)
        differing += sheet.data()[i] != copy.data()[i];
    EXPECT_GT(differing, 20u);
    rt::make<EdtNote>(0, 2000000000);
    EXPECT_EQ(copies->length(), 3) << "data past the editor's kinds makes no copy";
}

TEST_F(EdtNoteOnPack, ANewVisitLetsTheCustomCopiesGo) {
    // Weak references watch the copy without keeping it alive, so they show whether anything else
    // still holds it.
    rt::Weak<FlxGraphic> copy;
    rt::Weak<BitmapData> pixels;
    {
        // The note lives in an inner scope, so that after it only the store of the visit can be
        // holding the copy.
        auto note = rt::make<EdtNote>(0, 40);
        copy.reset(note->get_graphic());
        pixels.reset(note->get_graphic()->bitmap.get());
        note->destroy();
    }
    ASSERT_TRUE(copy) << "held for the visit";
    // Ends the visit. Both the graphic and its bitmap must go, since a leftover owner of either
    // would keep a whole sheet's pixels in memory.
    EdtNoteSheet::reset();
    EXPECT_FALSE(copy) << "the copy's graphic is freed with the visit";
    EXPECT_FALSE(pixels) << "and its pixels";
    EXPECT_EQ(EdtNote::coolCustomGraphics()->length(), 0);
    auto again = rt::make<EdtNote>(0, 40);
    EXPECT_EQ(EdtNote::coolCustomGraphics()->at(0).as<FlxGraphic>(), again->get_graphic())
        << "the next visit makes its own copy";
}
