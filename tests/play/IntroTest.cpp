/*
 * Checks what plays between loading a song and its countdown: a fading black cover with a dialogue
 * box, the box alone, a scripted cutscene, or nothing. Tests put a cutscene type into the chart,
 * start the song, then step the game at sixty frames a second and look at the cover, the box and
 * the state's flags. Tests of scripted cutscenes must lay the fixture over a copy of the pack
 * before the song starts.
 */
#include "tests/play/PlayHarness.h"

#include "source/play/DialogueBox.h"
#include "tests/play/PackCopy.h"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Intros over the pack, and over a copy of it with tests/fixtures/play-cutscene laid over it when a
// test needs the scripted cutscene of its list.
class Intro : public PlayHarness {
  protected:
    // The game is torn down while the folder it ran over still exists. Tests that loop over cases
    // call this themselves and the framework calls it once more at the end; resetting an empty
    // folder_ does nothing.
    void TearDown() override {
        PlayHarness::TearDown();
        folder_.reset();
    }
    void useCutsceneFixture() {
        const fs::path repo = fs::current_path();
        folder_.emplace();
        copyPack(*folder_, repo,
                 {"assets/data", "assets/discord", "assets/fonts", "assets/images/custom_chars",
                  "assets/images/custom_difficulties", "assets/images/custom_stages",
                  "assets/images/custom_ui", "assets/images/custom_dialogs", "assets/images/healthBar.png",
                  "assets/images/iconGrid.png"},
                 "tests/fixtures/play-cutscene");
    }
    static rt::Value chartWithCutscene(const rt::Value& type) {
        rt::Value song = chart("sunrise");
        // A null type removes the key, so the chart looks like one that has no cutscene type,
        // which differs from the type "none".
        if (type.isNull())
            song.asRecord()->remove("cutsceneType");
        else
            song.asRecord()->set("cutsceneType", type);
        return song;
    }
    // The black cover the school intro adds: the last member, 2560 by 1440.
    FlxSprite* cover() const {
        // The song's end switches away, and the old state's members are gone with it.
        if (state->members.empty()) return nullptr;
        // The cast gives null when the last member is not a sprite, and the size tells the cover
        // from other sprites, so a null result means there is no cover on top.
        auto* last = dynamic_cast<FlxSprite*>(state->members.back());
        return last && last->width == 2560 && last->height == 1440 ? last : nullptr;
    }
    bool boxShown() const { return drawIndex(state->doof.get()) >= 0; }

    std::optional<ScratchFolder> folder_;
};

} // namespace

TEST_F(Intro, TheCoverFadesForTwoSecondsThenTheBoxShows) {
    PlayState::isStoryMode = true;
    PlayState& s = play(chartWithCutscene(rt::Value("senpai")));
    FlxSprite* black = cover();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(uint32_t(black->get_pixels()->getPixel32(0, 0)), 0xFF000000u);
    EXPECT_DOUBLE_EQ(black->scrollFactor->x, 0);
    // Nineteen frames pass the 0.3 second mark, where alpha drops by 0.15. At that pace six drops
    // leave 0.1 after 1.8 seconds and the seventh, at 2.1, uses it up. That is why the box is
    // still hidden after 121 frames and shown after 133.
    game->step(int(0.3 * 60) + 1);
    EXPECT_NEAR(black->get_alpha(), 0.85, 1e-9);
    game->step(int(1.7 * 60));
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(s.inCutscene);
    game->step(int(0.2 * 60));
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(s.inCutscene);
    EXPECT_EQ(drawIndex(black), -1) << "the cover is removed";
}

TEST_F(Intro, WhichIntroEachCutsceneTypeGets) {
    struct Case {
        rt::Value type;
        bool story;
        bool always;
        bool cover;
        bool boxAfterwards;
    } cases[] = {
        {rt::Value("angry-senpai"), true, false, false, true},
        {rt::Value("none"), true, false, false, false},
        {rt::Value("dialogue"), true, false, true, true}, // not in the list: the school intro
        {rt::Value(), true, false, true, true},
        {rt::Value("senpai"), false, false, false, false}, // free play: no intro at all
        {rt::Value("senpai"), false, true, true, true},    // unless cutscenes are always shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toString() + (c.story ? " story" : " free play") + (c.always ? " always" : ""));
        PlayState::isStoryMode = c.story;
        OptionsHandler::needToRefresh = true;
        options().set("alwaysDoCutscenes", rt::Value(c.always));
        play(chartWithCutscene(c.type));
        // The cover is looked for right after the start, because by the time the box is checked it
        // has already been removed.
        EXPECT_EQ(cover() != nullptr, c.cover);
        game->step(int(2.2 * 60));
        EXPECT_EQ(boxShown(), c.boxAfterwards);
        TearDown();
    }
}

TEST_F(Intro, TheEndOfASongWithoutABoxEndsItAfterTheCover) {
    PlayState& s = play(chart("tutorial"));
    // With no box to show, the end of the fade goes on to end the song.
    s.schoolIntro(nullptr, false);
    ASSERT_NE(cover(), nullptr);
    testing::internal::CaptureStdout();
    game->step(int(2.2 * 60));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(cover(), nullptr);
    EXPECT_FALSE(s.inCutscene);
    // The log line is required just while the class has no endForReal member; once one is
    // registered, this check is skipped.
    if (!rt::Registry::findClass("PlayState")->findMember("endForReal")) {
        EXPECT_NE(log.find("PlayState.endForReal is not available yet"), std::string::npos) << log;
    }
}

TEST_F(Intro, AListedCutsceneRunsItsScriptAndNothingElse) {
    useCutsceneFixture();
    PlayState::isStoryMode = true;
    PlayState& s = play(chartWithCutscene(rt::Value("scripted")));
    auto* cutscene = s.hscriptStates->get("cutscene").as<script::Interp>();
    ASSERT_NE(cutscene, nullptr);
    // The script's function returns what it was started with: the song's name and the cutscene's
    // own folder, ending in a slash.
    EXPECT_EQ(cutscene->callFunction("started", {}).toString(),
              "[sunrise,assets/images/custom_cutscenes/scripted/]");
    EXPECT_EQ(cover(), nullptr);
    // This is longer than the 2.1 seconds the cover takes, so a school intro started by mistake
    // would have shown its box by now.
    game->step(int(2.5 * 60));
    EXPECT_FALSE(boxShown()) << "the script decides when the dialogue or the countdown comes";
}

TEST_F(Intro, ACutsceneThatCannotRunPlaysAsNone) {
    struct Case {
        const char* type;
        const char* breakage;
        const char* line;
    } cases[] = {
        {"missing", "no script file",
         "no script assets/images/custom_cutscenes/missing/../no-such-intro.hscript or .hxs; nothing loaded"},
        {"numbered", "a number for the script's name",
         "assets/images/custom_cutscenes/cutscenes.json: the cutscene numbered names Int, not a script; no "
         "cutscene"},
        {"listed", "a list for the script's name",
         "assets/images/custom_cutscenes/cutscenes.json: the cutscene listed names Array, not a script; no "
         "cutscene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakage);
        // TearDown drops the copy at the end of a case, so the next one needs a new copy before
        // its song starts.
        useCutsceneFixture();
        PlayState::isStoryMode = true;
        // Capturing begins before play because the message is printed while the song is being set
        // up.
        testing::internal::CaptureStdout();
        PlayState& s = play(chartWithCutscene(rt::Value(c.type)));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_TRUE(s.startedCountdown) << "the countdown starts as with no cutscene";
        EXPECT_EQ(cover(), nullptr);
        TearDown();
    }
}
