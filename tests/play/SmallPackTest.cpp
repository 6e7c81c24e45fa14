/*
 * Runs the game-over screen and the presence texts on a scratch asset pack that lacks most files,
 * to check that a missing one is replaced or passed over without failing. SetUp() writes the pack
 * and then starts a headless game; die() sets a song with the chosen player and steps until the
 * music should have begun. SONG and customPrecence are static and outlive a test, so they are put
 * back by hand.
 */
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "runtime/Record.h"
#include "source/play/GameOverSubstate.h"
#include "source/play/PlayState.h"
#include "tests/core/ScratchFolder.h"
#include "tests/engine/part1/HeadlessGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A pack with one character script, built as a pixel body under the name "pix" and as a plain one
// under "plain", game-over music only in its "-pixel" variant, and no presence texts.
class SmallPack : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taken before the scratch folder is made, so the copy below finds the source by its full
        // path whatever the working directory is by then.
        const fs::path repo = fs::current_path();
        pack_.emplace();
        pack_->put("game/assets/images/custom_chars/custom_chars.json",
                   R"({"pix": {"like": "body"}, "plain": {"like": "body"}})");
        // A single unlooped frame at 24 a second is over after about 0.04 seconds, well within the
        // 30 steps of die(). A looped "firstDeath" would not finish, and the music waits for its
        // end.
        pack_->put("game/assets/images/custom_chars/body.hscript", R"(function init(char) {
    char.isPixel = charName == "pix";
    char.makeGraphic(10, 10, 0xFFFFFFFF);
    char.animation.add("firstDeath", [0], 24, false);
    char.playAnim("firstDeath");
})");
        fs::create_directories(pack_->at("game/assets/music"));
        // The plain file is copied under the suffixed name only. Copied under its own name as
        // well, it would give the "plain" character music and break the silent case.
        fs::copy(repo / "assets/music/gameOver.ogg", pack_->at("game/assets/music/gameOver-pixel.ogg"));
        PlayState::customPrecence.reset();
        game_ = std::make_unique<HeadlessGame>(new FlxState());
    }
    void TearDown() override {
        // The music outlives the game's states.
        if (FlxG::sound && FlxG::sound->get_music()) FlxG::sound->get_music()->stop();
        // Undone in the reverse order of SetUp(): the game ends while the pack it runs on still
        // exists.
        game_.reset();
        PlayState::SONG = rt::Value();
        pack_.reset();
        PlayState::customPrecence.reset();
    }

    // Dies as the named character and waits for the first death to end.
    GameOverSubstate& die(const std::string& player) {
        PlayState::SONG = rt::Value(rt::Record::of({{"player1", rt::Value(player)}}));
        auto screen = rt::make<GameOverSubstate>(100, 100);
        FlxG::state->openSubState(screen.get());
        game_->step(30);
        return *screen;
    }
    // No music object at all counts as silence, so the silent case does not have to tell null from
    // stopped.
    static bool musicPlays() { return FlxG::sound->get_music() && FlxG::sound->get_music()->get_playing(); }

    std::optional<ScratchFolder> pack_;
    std::unique_ptr<HeadlessGame> game_;
};

TEST_F(SmallPack, APixelBodyPlaysThePixelMusic) {
    GameOverSubstate& screen = die("pix");
    EXPECT_EQ(screen.stageSuffix, "-pixel");
    EXPECT_TRUE(musicPlays()) << "gameOver-pixel.ogg loops after the first death";
}

TEST_F(SmallPack, APlainBodyWithoutThePlainMusicIsSilent) {
    GameOverSubstate& screen = die("plain");
    EXPECT_EQ(screen.stageSuffix, "");
    EXPECT_FALSE(musicPlays()) << "no gameOver.ogg in the pack: nothing plays, nothing fails";
    screen.endBullshit();
    game_->step();
    EXPECT_TRUE(screen.isEnding) << "without music or an end sound the retry still starts";
}

TEST_F(SmallPack, APauseWithoutItsPresenceTextUsesThePacksOwn) {
    EXPECT_EQ(PlayState::pausePresenceText(), "Paused - ");
    EXPECT_EQ(PlayState::customPrecence.get(), "Playing");
}

} // namespace
