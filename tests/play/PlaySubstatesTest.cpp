/*
 * Drives a play state through the game loop to check what opening a substate does to a running
 * song. The fixture's pause() and resume() open and close the pause menu with one game step each;
 * the tests compare the countdown timer, music, voices and keyboard scheme before, during and
 * after. A plain substate opened without the pause flags is the counter-example. The last two
 * tests need no substate: one times the camera zoom against the beat, the other checks which sound
 * file is chosen.
 */
#include "tests/play/PlayHarness.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/fx/FlxTimer.h"
#include "source/core/QTBAssets.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/PauseSubState.h"
#include "source/play/PixelSound.h"
#include "source/rules/Conductor.h"

namespace {

class PlaySubstates : public PlayHarness {
  protected:
    // As the frame update does before it opens the pause menu.
    PauseSubState& pause() {
        // Both flags are set before the substate opens. In Flixel a state without persistentUpdate
        // is not updated under its substate, and paused is what tells the play state to freeze its
        // countdown: OtherSubstatesLeaveTheSongAlone opens one without it and the timer runs on.
        state->persistentUpdate = false;
        state->paused = true;
        auto menu = rt::make<PauseSubState>();
        state->openSubState(menu.get());
        game->step();
        // The local handle ends here, so the reference relies on the state holding the menu as its
        // subState. After resume() that field is null and the menu must not be used again.
        return *menu;
    }
    void resume(PauseSubState& menu) {
        menu.close();
        game->step();
    }
    static const KeyboardScheme& playerOneScheme() {
        return PlayerSettings::player1->controls->keyboardScheme;
    }
};

TEST_F(PlaySubstates, APauseFreezesTheCountdownAndSwapsPlayerOnesKeys) {
    PlayerSettings::init();
    struct Case {
        const char* mode;
        KeyboardScheme afterwards;
    } cases[] = {{"", KeyboardScheme::Solo(false)},
                 {"duo", KeyboardScheme::Duo(true)},
                 // Opponent play keeps the solo keys the pause gave player one.
                 {"oppnt", KeyboardScheme::Solo(false)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.mode ? c.mode : "solo");
        // Both modifiers are written on each pass, so the duo case does not carry over into the
        // opponent one.
        setModifier("duo", std::string(c.mode) == "duo");
        setModifier("oppnt", std::string(c.mode) == "oppnt");
        PlayState& s = play(chart("tutorial"));
        // Player one starts on the duo keys so that the change to solo keys under the menu can be
        // seen; starting on solo, the check below would pass without any swap.
        PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Duo(true));
        s.startTimer = rt::make<FlxTimer>();
        // Five loops of one second. The 30 steps make half a second, and the 6 after the resume
        // bring it to 0.6, still inside the first loop; at a loop's end the elapsed time would
        // start again and the last comparison would fail.
        s.startTimer->start(1, rt::Value(), 5);
        game->step(30);
        // Read ahead of pause(), so even the step that opens the menu must not advance the timer.
        double before = s.startTimer->get_elapsedTime();

        PauseSubState& menu = pause();
        EXPECT_FALSE(s.startTimer->active);
        EXPECT_TRUE(playerOneScheme() == KeyboardScheme::Solo(false))
            << "the menu is played on the solo keys";
        game->step(60);
        EXPECT_DOUBLE_EQ(s.startTimer->get_elapsedTime(), before) << "the countdown waits under the menu";

        resume(menu);
        EXPECT_TRUE(s.startTimer->active);
        EXPECT_FALSE(s.paused);
        EXPECT_EQ(s.subState.get(), nullptr);
        EXPECT_TRUE(playerOneScheme() == c.afterwards);
        game->step(6);
        EXPECT_GT(s.startTimer->get_elapsedTime(), before) << "the countdown goes on from where it stopped";
    }
}

TEST_F(PlaySubstates, APauseBeforeTheCountdownWithoutMusicFreezesNothing) {
    // An intro still to come: no countdown timer and no music yet.
    PlayState::isStoryMode = true;
    rt::Value tutorial = chart("tutorial");
    tutorial.asRecord()->set("cutsceneType", rt::Value("no-such-intro"));
    PlayState& s = play(tutorial);
    // These are preconditions. With a timer or music present the pause would have something to
    // freeze, and its handling of null would go untested.
    ASSERT_EQ(s.startTimer.get(), nullptr);
    ASSERT_TRUE(FlxG::sound);
    ASSERT_EQ(FlxG::sound->get_music(), nullptr);
    EXPECT_FALSE(s.countdownRunning());
    PauseSubState& menu = pause();
    EXPECT_EQ(s.subState.get(), &menu);
    resume(menu);
    EXPECT_FALSE(s.paused);
    EXPECT_EQ(s.subState.get(), nullptr);
}

TEST_F(PlaySubstates, APauseHoldsTheMusicAndTheVoicesWhereTheyAre) {
    PlayState& s = play(chart("tutorial"));
    FlxG::sound->playMusic(rt::Value(QTBAssets::getSound("assets/music/tutorial_Inst.ogg")), 1, false,
                           nullptr);
    s.vocals = rt::make<FlxSound>();
    s.vocals->loadEmbedded(rt::Value(QTBAssets::getSound("assets/music/tutorial_Voices.ogg")), false, false,
                           rt::Value());
    s.vocals->play(false, 0);
    // Flixel updates the sounds in this list once a frame, so a sound made by hand has to be added
    // to it.
    FlxG::sound->list->add(s.vocals.get());
    game->step(30);
    FlxSound* music = FlxG::sound->get_music();
    pause();
    // The times are taken after the pause. The check that the music is past 0 shows that it had
    // really begun, so its later comparison is not merely 0 against 0.
    double musicAt = music->get_time();
    double vocalsAt = s.vocals->get_time();
    EXPECT_GT(musicAt, 0);
    EXPECT_TRUE(music->get_paused());
    EXPECT_TRUE(s.vocals->get_paused());
    game->step(60);
    EXPECT_DOUBLE_EQ(music->get_time(), musicAt);
    EXPECT_DOUBLE_EQ(s.vocals->get_time(), vocalsAt);
}

TEST_F(PlaySubstates, OtherSubstatesLeaveTheSongAlone) {
    PlayState& s = play(chart("tutorial"));
    s.startTimer = rt::make<FlxTimer>();
    s.startTimer->start(1, rt::Value(), 5);
    auto sub = rt::make<FlxSubState>();
    s.openSubState(sub.get());
    game->step();
    EXPECT_TRUE(s.startTimer->active) << "only a paused play state freezes its countdown";
}

TEST_F(PlaySubstates, TheCameraPunchLastsOneBeat) {
    PlayState& s = play(chart("tutorial"));
    // One beat at 100 BPM is 60 / 100 = 0.6 seconds, or 36 steps at 60 a second. The check after
    // 18 steps catches a zoom that jumps at once, the one after 36 a zoom that takes too long.
    Conductor::changeBPM(100);
    s.tweenCamIn();
    game->step(18);
    EXPECT_NE(s.camGame->get_zoom(), 1.3) << "half a beat in";
    game->step(18);
    EXPECT_NEAR(s.camGame->get_zoom(), 1.3, 1e-9) << "0.6 seconds at 100 BPM";
}

TEST_F(PlaySubstates, PixelVariantsFallBackToThePlainFileThenToSilence) {
    // The rows depend on the files in the assets folder: shocker has a "-pixel" file, while
    // qtb_loss_sfx has just the plain one. An empty path means that neither was found.
    struct Case {
        const char* base;
        const char* suffix;
        const char* path;
    } cases[] = {{"assets/sounds/shocker", "-pixel", "assets/sounds/shocker-pixel.ogg"},
                 {"assets/sounds/qtb_loss_sfx", "-pixel", "assets/sounds/qtb_loss_sfx.ogg"},
                 {"assets/sounds/qtb_loss_sfx", "", "assets/sounds/qtb_loss_sfx.ogg"},
                 {"assets/sounds/no_such_sound", "-pixel", ""},
                 {"assets/sounds/no_such_sound", "", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(PixelSound::resolve(c.base, c.suffix, ".ogg"), c.path) << c.base << c.suffix;
}

} // namespace
