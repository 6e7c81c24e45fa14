// A song whose instrumental is missing or cannot be decoded plays without music on the musical
// clock and ends after its last note, over a copy of the pack with broken music files.
#include "tests/play/PlayHarness.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "runtime/Array.h"
#include "runtime/Json.h"
#include "tests/play/PackCopy.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

class Instrumental : public PlayHarness {
  protected:
    void SetUp() override {
        const fs::path repo = fs::current_path();
        folder_.emplace();
        copyPack(*folder_, repo,
                 {"assets/data", "assets/discord", "assets/fonts", "assets/images/custom_chars",
                  "assets/images/custom_difficulties", "assets/images/custom_stages",
                  "assets/images/custom_ui", "assets/images/healthBar.png", "assets/images/iconGrid.png",
                  "assets/music/overdrive_Inst.ogg"},
                 "tests/fixtures/play-instrumental");
        // The first 5,000 bytes of a real one: its headers read, its sound is cut off.
        std::ifstream whole(folder_->at("game/assets/music/overdrive_Inst.ogg"), std::ios::binary);
        std::string head(5000, '\0');
        whole.read(head.data(), std::streamsize(head.size()));
        std::ofstream(folder_->at("game/assets/music/truncated_Inst.ogg"), std::ios::binary) << head;
        PlayHarness::SetUp();
    }
    void TearDown() override {
        PlayHarness::TearDown();
        folder_.reset();
    }
    // The tutorial chart under another song's name: its last note, a hold, ends at 1,500 ms.
    static rt::Value song(const std::string& name) {
        rt::Value chart = PlayHarness::chart("tutorial");
        chart.asRecord()->set("song", rt::Value(name));
        chart.asRecord()->set("needsVoices", rt::Value(false));
        chart.asRecord()->set("notes", rt::parseJson(R"([{"sectionNotes": [[600, 0], [1000, 1, 500]]}])"));
        return chart;
    }

    std::optional<ScratchFolder> folder_;
};

} // namespace

TEST_F(Instrumental, OneThatCannotBeDecodedPlaysAsAMissingOneAndTheSongEndsAfterItsLastNote) {
    struct Case {
        const char* song;
        const char* breakage;
        const char* line;
    } cases[] = {
        {"missing", "no file",
         "assets/music/missing_Inst.ogg doesn't exist; playing the chart without music"},
        {"empty", "an empty file",
         "assets/music/empty_Inst.ogg: the sound file is empty; playing the chart without music"},
        {"garbage", "not an Ogg file",
         "assets/music/garbage_Inst.ogg: not an Ogg Vorbis sound; playing the chart without music"},
        {"truncated", "the first 5,000 bytes of one", "assets/music/truncated_Inst.ogg: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakage);
        testing::internal::CaptureStdout();
        PlayState& s = play(song(c.song));
        for (int frame = 0; frame < 60 * 5 && s.startingSong; ++frame)
            game->step();
        ASSERT_FALSE(s.startingSong) << "the song starts";
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find("_Inst.ogg"), std::string::npos);
        EXPECT_EQ(FlxG::sound->get_music(), nullptr) << "no music plays";
        EXPECT_DOUBLE_EQ(s.songLength, 1500);
        for (int frame = 0; frame < 60 * 3 && !s.endingSong; ++frame)
            game->step();
        EXPECT_TRUE(s.endingSong) << "the song ends";
        // The song's end resets the clock; the bar keeps where it stood.
        EXPECT_GE(s.songPositionBar, 1500);
        EXPECT_LT(s.songPositionBar, 1600) << "on time";
        PlayHarness::TearDown();
    }
}
