// The editor's note sprite in a folder without the pack: no sheet to read.
#include "engine/core/FlxG.h"
#include "source/core/Main.h"
#include "source/editors/EdtNote.h"
#include "source/editors/EdtNoteSheet.h"

#include "engine/render/BitmapData.h"

#include <gtest/gtest.h>

// Without a sheet a note falls back to a square 40 pixels wide, sampled near its middle at (20,
// 20). 1 and 9 are both column 1 and share a colour although 9 is a mine, and 44, a custom kind,
// falls into column 4.
TEST(EdtNoteWithoutSheet, ShowsASquareInItsColumnsColour) {
    FlxG::headless = true;
    Main::recordCwd();
    EdtNoteSheet::reset();
    struct Case {
        int32_t data;
        uint32_t colour;
    } cases[] = {{1, 0xFF00FFFF}, {9, 0xFF00FFFF}, {44, 0xFFC24B99}};
    for (const Case& c : cases) {
        auto note = rt::make<EdtNote>(0, c.data);
        EXPECT_EQ(note->width, 40) << c.data;
        EXPECT_EQ(note->noteData, c.data % 8);
        EXPECT_EQ(uint32_t(note->get_pixels()->getPixel32(20, 20)), c.colour) << c.data;
    }
    EXPECT_EQ(EdtNoteSheet::customFrames(0), nullptr) << "no copy of a sheet that is not there";
}
