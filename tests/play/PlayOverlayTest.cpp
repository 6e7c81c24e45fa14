#include "tests/play/PlayHarness.h"

#include "engine/render/BitmapData.h"
#include "source/play/CharacterList.h"
#include "source/play/DialogueBox.h"
#include "source/play/UiPack.h"
#include "source/rules/Conductor.h"
#include "tests/play/PackCopy.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A copy of the pack with the fixture overlay laid over it in a scratch folder's "game/", the
// working directory; "outside/" lies next to it, beyond the file facade's scope.
class PlayOverlay : public PlayHarness {
  protected:
    // The order matters: the repository path is read while it is still the working directory, the
    // scratch folder then makes its own "game/" the working directory, and the base SetUp comes
    // last because it records that directory.
    void SetUp() override {
        repo_ = fs::current_path();
        folder_.emplace();
        copyPack(*folder_, repo_,
                 {"assets/data", "assets/discord", "assets/fonts", "assets/images/custom_chars",
                  "assets/images/custom_difficulties", "assets/images/custom_stages",
                  "assets/images/custom_ui", "assets/images/healthBar.png", "assets/images/iconGrid.png"},
                 "tests/fixtures/play-overlay");
        PlayHarness::SetUp();
    }
    // The game ends before the folder is removed, so no running state outlives its files.
    void TearDown() override {
        PlayHarness::TearDown();
        folder_.reset();
    }
    fs::path at(const std::string& relative) const { return folder_->at(relative); }
    void put(const std::string& relative, const std::string& text) const { folder_->put(relative, text); }
    // Covers only the building of the state; text printed by later steps is not in log. GoogleTest
    // allows one stdout capture at a time, so the caller must not have one open.
    PlayState& playLogged(const rt::Value& chart) {
        testing::internal::CaptureStdout();
        PlayState& s = play(chart);
        log = testing::internal::GetCapturedStdout();
        return s;
    }
    // Null when the state has no dialogue box; firstLine dereferences the result, so check it
    // first.
    DialogueBox* box() const { return dynamic_cast<DialogueBox*>(state->doof.get()); }
    // The text of the box's first line.
    std::string firstLine() const {
        rt::Value info = box()->dialogueFile ? box()->dialogueFile->get("info") : rt::Value();
        return info.isArray() ? info.asArray()->at(0).get("dialogue").toString() : std::string();
    }
    // The search resumes one character after each match, so overlapping matches count too.
    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    std::string log;
    fs::path repo_;
    std::optional<ScratchFolder> folder_;
};

} // namespace

TEST_F(PlayOverlay, AnUnknownUiTypeUsesTheTablesDefaultEntry) {
    PlayState& s = playLogged(chart("odd-ui"));
    // Compares record pointers: the state must hold the table's own entry, not an equal copy.
    EXPECT_EQ(s.uiSmelly.asRecord(), UiPack::uiJson.get("default").asRecord());
    EXPECT_EQ(count(log, "no UI pack \"no-such-pack\""), 1u) << log;
    EXPECT_FALSE(s.pixelUI);
    EXPECT_EQ(s.preferredJudgement, "normal");
}

TEST_F(PlayOverlay, AnUnknownStagePlaysOnWithoutAStageScript) {
    PlayState& s = playLogged(chart("odd-stage"));
    EXPECT_NE(log.find("has no stage \"no-such-stage\"; playing without a stage script"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("makeHaxeState"), std::string::npos) << "no script is asked for";
    EXPECT_TRUE(s.startingSong);
    EXPECT_FALSE(s.hscriptStates->exists("stages"));
}

TEST_F(PlayOverlay, AnUnknownOpponentIsBuiltAsBf) {
    PlayState& s = playLogged(chart("odd-char"));
    EXPECT_EQ(s.dad->curCharacter, "bf");
    EXPECT_FALSE(s.dad->isPlayer);
    EXPECT_FALSE(s.dad->flipX);
    EXPECT_DOUBLE_EQ(s.dad->x, 100 + s.dad->enemyOffsetX) << "at the opponent's place, by bf's own offset";
    EXPECT_TRUE(s.dad->animation->get_curAnim()) << "bf's script ran";
    EXPECT_EQ(s.iconP2->animation->get_frameIndex(), 0) << "the icon of an unlisted name is cell 0";
    EXPECT_EQ(s.player2Icon, "nobody");
}

TEST_F(PlayOverlay, SixLanesGetAFlagEach) {
    PlayState& s = play(chart("six-lanes"));
    EXPECT_EQ(s.strumming1->size(), 6u);
    EXPECT_EQ(s.strumming2->size(), 6u);
}

TEST_F(PlayOverlay, AJsonDescribedOpponentStandsInForTheGirlfriend) {
    for (bool story : {false, true}) {
        SCOPED_TRACE(story ? "story" : "free play");
        // Set before play in each pass, because SetUp resets it just once for the whole test.
        PlayState::isStoryMode = story;
        PlayState& s = playLogged(chart("stand-in"));
        ASSERT_TRUE(s.dad->likeGf);
        EXPECT_DOUBLE_EQ(s.dad->x, s.gf->x);
        EXPECT_DOUBLE_EQ(s.dad->y, s.gf->y);
        EXPECT_FALSE(s.gf->visible);
        s.dad->playAnim("idle");
        EXPECT_DOUBLE_EQ(s.dad->offset->x, 5);
        EXPECT_DOUBLE_EQ(s.dad->offset->y, 7);
        // Opaque blue in ARGB order, read at the bar's left edge.
        EXPECT_EQ(uint32_t(s.healthBar->get_pixels()->getPixel32(0, 5)), 0xFF0000FFu);
        // The camera starts where the opponent was built (100, 100), 32 by 32, plus its camera offset.
        EXPECT_DOUBLE_EQ(s.camFollow->x, 116 + 30 + (story ? 600 : 0));
        EXPECT_DOUBLE_EQ(s.camFollow->y, 116 - 20);
        // One beat in frames at 60 a second, plus two to get past it: a beat of 600 ms would give
        // 36 + 2 = 38 steps.
        game->step(int(Conductor::crochet * 60 / 1000) + 2);
        // Checks both ways: the zoom must be 1.3 in story mode and must differ from 1.3 in free
        // play.
        EXPECT_EQ(std::abs(s.camGame->get_zoom() - 1.3) < 1e-9, story) << "story mode punches the camera in";
        PlayHarness::TearDown();
    }
}

TEST_F(PlayOverlay, SwitchingInAStandInHidesTheGirlfriendUntilNoOneStandsIn) {
    PlayState& s = play(chart("tutorial"));
    s.bfoffset->set(0, rt::Value(10.0));
    s.switchCharacter("stand-in", "boyfriend");
    EXPECT_DOUBLE_EQ(s.boyfriend->x, s.gf->x + 10);
    EXPECT_DOUBLE_EQ(s.boyfriend->y, s.gf->y);
    EXPECT_FALSE(s.gf->visible);
    s.swapChar("dad", "stand-in");
    s.switchCharacter("bf", "boyfriend");
    EXPECT_FALSE(s.gf->visible) << "the opponent still stands in";
    s.swapChar("dad", "dad");
    EXPECT_TRUE(s.gf->visible);
}

TEST_F(PlayOverlay, APlayerWithOneSidePoseKeepsIt) {
    auto alone = Character::create(0, 0, rt::Value("lefty"), false);
    auto player = Character::create(0, 0, rt::Value("lefty"), true);
    // With singLEFT alone there is no opposite pose to trade frames with, so the player's copy
    // must match the opponent's even though the sprite is flipped.
    EXPECT_EQ(player->animation->getByName("singLEFT")->frames.toVector(),
              alone->animation->getByName("singLEFT")->frames.toVector());
    EXPECT_FALSE(player->animation->getByName("singRIGHT"));
    EXPECT_TRUE(player->flipX);
}

TEST_F(PlayOverlay, MappedNotesKeepTheirOrderWithinAMillisecond) {
    auto gf = Character::create(0, 0, rt::Value("gf"));
    gf->loadMappedAnims();
    std::vector<double> times;
    for (const rt::Value& note : gf->animationNotes->items())
        times.push_back(note.asArray()->at(0).asFloat());
    // Both early notes fall in millisecond 100, so they keep their listed order; a sort on the
    // full numbers would put 100.2 first.
    EXPECT_EQ(times, (std::vector<double>{100.7, 100.2, 500}));
}

TEST_F(PlayOverlay, DialogueComesFromTheSongFolderAndNeverFromOutside) {
    put("game/assets/data/tutorial/dialog.txt", ":dad: hello");
    play(chart("tutorial"));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(firstLine(), " hello");
    EXPECT_DOUBLE_EQ(box()->scrollFactor->x, 0);
    EXPECT_FALSE(box()->finishThing.isNull()) << "the box starts the countdown when it ends";
    ASSERT_EQ(box()->get_cameras().size(), 1u);
    EXPECT_EQ(box()->get_cameras()[0], state->camHUD.get());
    PlayHarness::TearDown();

    put("outside/dialog.txt", ":dad: from outside");
    put("outside/preload.txt", "nobody");
    rt::Value escaping = chart("tutorial");
    // The song name becomes part of the path: from "game/assets/data/" three steps up lead through
    // "assets" and "game" to the scratch folder's root, where "outside/" really exists. The files
    // are there, so only the scope check keeps them unread.
    escaping.asRecord()->set("song", rt::Value("../../../outside"));
    playLogged(escaping);
    EXPECT_TRUE(box()->get_empty()) << "the missing-file message";
    EXPECT_EQ(log.find("character nobody"), std::string::npos) << "the preload list outside is not read";
}

TEST_F(PlayOverlay, APreloadListInTheSongFolderBuildsItsCharacters) {
    put("game/assets/data/tutorial/preload.txt", "nobody dances\n");
    playLogged(chart("tutorial"));
    // The logged name is "nobody" alone: the first word of the preload line names the character.
    EXPECT_EQ(count(log, "character nobody is not in"), 2u) << "once as the opponent, once as the player";
}

TEST_F(PlayOverlay, ABrokenCharacterListCountsAsEmpty) {
    put("game/assets/images/custom_chars/custom_chars.jsonc", "{ \"bf\": ");
    // Captured by hand, since this test builds a character and an icon without a play state.
    testing::internal::CaptureStdout();
    EXPECT_EQ(CharacterList::characters()->size(), 0u);
    auto bare = Character::create(0, 0, rt::Value("bf"));
    auto icon = rt::make<HealthIcon>(rt::Value("bf"));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("it counts as an empty list"), std::string::npos) << out;
    EXPECT_NE(out.find("building a character without a script"), std::string::npos) << out;
    EXPECT_FALSE(bare->interp);
    EXPECT_FALSE(bare->animation->get_curAnim());
    EXPECT_EQ(icon->animation->get_frameIndex(), 0);
    icon->set_iconState(2);
    EXPECT_EQ(icon->animation->get_frameIndex(), 0);
}

TEST_F(PlayOverlay, CharactersMoveByTheirOffsetsForTheirSide) {
    PlayState& s = play(chart("offsets"));
    // Set after the opponent was placed, so the checks below still see 125; the switch further
    // down applies it and gives 126.
    s.dadoffset->set(0, rt::Value(1.0));
    EXPECT_DOUBLE_EQ(s.dad->x, 100 + 25);
    EXPECT_DOUBLE_EQ(s.dad->y, 100 - 15);
    EXPECT_DOUBLE_EQ(s.boyfriend->x, 770 - 40);
    EXPECT_DOUBLE_EQ(s.boyfriend->y, 450 + 12);
    // The opponent's middle where it was built (100, 100; 32 by 32), then both camera offsets.
    EXPECT_DOUBLE_EQ(s.camFollow->x, 116 + 7 + 7);
    EXPECT_DOUBLE_EQ(s.camFollow->y, 116 + 3 + 3);
    s.switchCharacter("offsetty", "dad");
    EXPECT_DOUBLE_EQ(s.dad->x, 100 + 25 + 1) << "a switched-in opponent takes the stage's offsets too";
    s.swapChar("boyfriend", "offsetty");
    EXPECT_DOUBLE_EQ(s.boyfriend->y, 450 + 12);
}

TEST_F(PlayOverlay, ACountdownWithoutItsFilesPlaysOn) {
    // The pack's own images are gone: the built-in ones stand in where they exist; this copy has
    // the built-in ready image only, and no counting sounds at all.
    for (const char* image : {"ready.png", "set.png", "go.png"})
        fs::remove(at("game/assets/images/custom_ui/ui_packs/normal") / image);
    fs::copy(repo_ / "assets/images/ready.png", at("game/assets/images/ready.png"));
    // One capture spans the build and the countdown, because playLogged would stop before the
    // steps that look for the images and sounds.
    testing::internal::CaptureStdout();
    PlayState& s = play(chart("tutorial"));
    // The countdown takes 3 s, about 180 frames; the limit of 240 makes a song that never starts
    // fail the test instead of hanging it.
    for (int frame = 0; frame < 60 * 4 && s.startingSong; ++frame)
        game->step();
    log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(s.startingSong) << "the song starts after the countdown";
    EXPECT_EQ(count(log, "assets/images/set.png doesn't exist; counting down without it"), 1u) << log;
    EXPECT_EQ(count(log, "assets/images/ready.png doesn't exist"), 0u);
    EXPECT_EQ(count(log, "assets/sounds/intro3.ogg doesn't exist"), 1u);
}

TEST_F(PlayOverlay, AModchartSteersThePlayStateAndMayLoadScriptsMidCall) {
    // Its update loads more scripts while the play state is calling every script's update.
    put("game/assets/data/tutorial/modchart.hscript", R"(var loaded = 0;
function update(elapsed) {
    if (loaded < 3) {
        loaded++;
        currentPlayState.makeHaxeState("extra" + loaded, "assets/data/tutorial/", "extra");
    }
    health = 1.5;
    gfSpeed = 0;
    showOnlyStrums = true;
})");
    // One file serves extra1, extra2 and extra3: the first argument of makeHaxeState names the
    // script's state, the last its file. Its health of 0.25 competes with the modchart's 1.5.
    put("game/assets/data/tutorial/extra.hscript", "function update(elapsed) { health = 0.25; }");
    PlayState& s = play(chart("tutorial"));
    game->step(10);
    for (const char* name : {"modchart", "extra1", "extra2", "extra3"})
        EXPECT_TRUE(s.hscriptStates->exists(name)) << name;
    EXPECT_DOUBLE_EQ(s.health, 1.5) << "only the modchart's variables are read back";
    EXPECT_EQ(s.gfSpeed, 0);
    EXPECT_FALSE(s.healthBar->visible);
    EXPECT_FALSE(s.scoreTxt->visible);
}
