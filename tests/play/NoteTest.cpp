// Notes built over the committed pack's normal and pixel skins.
#include "source/play/Note.h"
#include "engine/core/FlxG.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/Main.h"
#include "source/core/OptionsHandler.h"
#include "source/play/PlayState.h"
#include "source/play/UiPack.h"
#include "source/rules/Conductor.h"
#include "source/rules/Song.h"

#include <gtest/gtest.h>

namespace {

// A note reads the chart, the column count and the special-note list while it is being built, so
// each test starts from the same static settings.
class NoteOnPack : public ::testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        Main::recordCwd();
        OptionsHandler::needToRefresh = true;
        UiPack::load();
        PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
        // KindsAndTheirPictures raises this static to 6 and leaves it there; without the reset,
        // later tests in the process would work out columns from six.
        Note::NOTE_AMOUNT = 4;
        Note::getFrames = true;
        Note::specialNoteJson = rt::Value();
        // A beat is then 600 ms and a step 150 ms, so notes at 150 and 300 lie one step apart.
        Conductor::changeBPM(100);
    }
    void TearDown() override { Note::specialNoteJson = rt::Value(); }
    static void usePack(const char* uiType) { PlayState::SONG.asRecord()->set("uiType", rt::Value(uiType)); }
};

} // namespace

TEST_F(NoteOnPack, KindsAndTheirPictures) {
    // Data 9 at four columns falls in column 1 (9 = 2 x 4 + 1), hence the blue names; the last
    // argument sets the lift flag.
    auto mine = rt::make<Note>(0, 9, nullptr, false, rt::Value(), rt::Value(), rt::Value(), true);
    EXPECT_TRUE(mine->mineNote);
    EXPECT_TRUE(mine->isLiftNote) << "the lift flag stays";
    EXPECT_FALSE(mine->shouldBeSung);
    EXPECT_TRUE(mine->dontStrum && mine->dontCountNote);
    EXPECT_EQ(mine->animation->get_name(), "blueScroll");
    EXPECT_EQ(mine->animation->get_frameName().rfind("blue mine", 0), 0u) << "mine art beats lift art";
    auto special = rt::make<Note>(0, 44);
    EXPECT_FALSE(special->dontEdit) << "without a special-note list it is a plain note";
    EXPECT_EQ(special->noteData, 0);
    // Built while the count is still 4, so data 5 wraps to column 1, one lane of 112 px to the
    // right; at a count of 6 it does not wrap.
    auto wide = rt::make<Note>(0, 5);
    Note::NOTE_AMOUNT = 6;
    auto sixth = rt::make<Note>(0, 5);
    EXPECT_EQ(sixth->x, 50) << "a fifth column or more keeps its place";
    EXPECT_EQ(sixth->animation->get_curAnim(), nullptr);
    EXPECT_EQ(wide->x, 50 + 112);
}

TEST_F(NoteOnPack, SpecialEntries) {
    Note::specialNoteJson =
        CoolUtil::parseJson(R"([{"healAmount": -0.1, "id": "poison", "singInfo": {"direction": 2}},
                                                   {"healAmount": -0.1, "dontCountNote": false, "healCutoff": "none"}])");
    auto first = rt::make<Note>(0, 44);
    EXPECT_TRUE(first->dontEdit);
    EXPECT_TRUE(first->dontCountNote) << "a note that only hurts is not counted";
    EXPECT_EQ(first->coolId.toString(), "poison");
    EXPECT_EQ(first->oppntSing.get("alt").asInt(), 0);
    EXPECT_FALSE(first->oppntSing.get("miss").truthy());
    // Values eight apart pick successive entries: 44 reads entry 0, 52 entry 1, and 60 would be
    // entry 2, which the list lacks.
    auto second = rt::make<Note>(0, 52);
    // The entry's own false wins over the rule that a note which only hurts goes uncounted.
    EXPECT_FALSE(second->dontCountNote);
    EXPECT_EQ(second->getHealth("sick"), 0) << "the none cutoff; no damage amount";
    auto past = rt::make<Note>(0, 60);
    EXPECT_TRUE(past->dontEdit) << "an entry past the list's end reads as an empty one";
}

TEST_F(NoteOnPack, HeldPiecesStretchTheOnesBefore) {
    auto head = rt::make<Note>(0, 1);
    auto first = rt::make<Note>(150, 1, head.get(), true);
    EXPECT_DOUBLE_EQ(head->scale->y, 0.7) << "a piece after a head leaves the head";
    EXPECT_EQ(first->animation->get_name(), "blueholdend");
    EXPECT_DOUBLE_EQ(first->get_alpha(), 0.6);
    double before = first->scale->y;
    auto second = rt::make<Note>(300, 1, first.get(), true);
    EXPECT_EQ(first->animation->get_name(), "bluehold");
    // The factor is 150 / 100 x 1.5 = 2.25, applied when the second piece is built.
    EXPECT_DOUBLE_EQ(first->scale->y, before * Conductor::stepCrochet / 100 * 1.5 * 1.0);
    EXPECT_EQ(second->get_prevNote(), first.get());
    EXPECT_EQ(head->get_prevNote(), head.get()) << "without a previous note, its own";
}

TEST_F(NoteOnPack, PixelFramesAndWindows) {
    usePack("pixel");
    auto pixel =
        rt::make<Note>(0, 2, nullptr, false, rt::Value(), rt::Value(), rt::Value(), false, rt::Value("0x1F"));
    EXPECT_TRUE(pixel->isPixel);
    EXPECT_EQ(pixel->animation->get_curAnim()->frames[0], 31) << "the frame named by the suffix";
    EXPECT_EQ(pixel->width, 17 * 6);

    // The other side's note is hit on time by itself, unless it may not be.
    usePack("normal");
    auto theirs = rt::make<Note>(1000, 0);
    auto still = rt::make<Note>(1000, 0);
    still->dontStrum = true;
    // No play state runs here, so the test moves the static song clock itself; both notes leave
    // mustPress unset, which makes them the other side's.
    Conductor::songPosition = 1000;
    theirs->update(0);
    still->update(0);
    EXPECT_TRUE(theirs->wasGoodHit);
    EXPECT_FALSE(still->wasGoodHit);
    auto ours = rt::make<Note>(1000, 0);
    ours->mustPress = true;
    // At 204 ms late, a note the player had to press is flagged and dimmed instead of being hit by
    // itself.
    Conductor::songPosition = 1000 + 204;
    ours->update(0);
    EXPECT_TRUE(ours->tooLate);
    EXPECT_DOUBLE_EQ(ours->get_alpha(), 0.3);
}
