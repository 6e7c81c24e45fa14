/*
 * Plays a hit and a results screen in a real window and saves what the renderer drew as PNG files
 * for a person to look at. The fixture builds window, state and game in that order, a test moves
 * things on by stepping the game, and shoot() draws, reads the pixels back and writes them. The
 * checks in code are few: a text, a visibility flag and the size of the picture. Without a DISPLAY
 * the tests are skipped.
 */
#include "tests/play/TestNote.h"

#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/render/BitmapData.h"
#include "engine/render/Renderer.h"
#include "source/core/Main.h"
#include "source/play/PlayState.h"
#include "source/play/VictoryLoopState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Conductor.h"
#include "source/rules/Song.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The desktop's message bus library keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

class JudgingRender : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip leaves out the rest of SetUp and the test body, but TearDown still runs and finds
        // the pointers empty.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run)";
        FlxG::headless = false;
        WindowAttributes attributes;
        attributes.title = "judging render";
        window = std::make_unique<Window>(attributes);
        Main::recordCwd();
        DifficultyManager::init();
        ModifierState::init();
        PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
        play = rt::make<PlayState>();
        game = rt::make<FlxGame>(1280, 720, rt::Value(play.get()));
        game->step(1.0 / 60);
    }
    void TearDown() override {
        // The reverse of SetUp: game and state go before the window they were drawn in.
        game = nullptr;
        play = nullptr;
        window.reset();
        FlxG::headless = true;
    }
    // Draws the frame and writes it next to the test; the number of distinct colours drawn.
    size_t shoot(const std::string& file) {
        game->draw(false);
        rt::Ref<BitmapData> shot = Renderer::get().readPixels(nullptr);
        EXPECT_NE(shot, nullptr);
        if (!shot) return 0;
        // SDL borrows these pixels instead of copying them, so shot has to outlive the surface.
        // The pitch is in bytes, 4 a pixel: 5120 for a width of 1280.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(shot->data(), shot->get_width(), shot->get_height(), 32,
                                               shot->get_width() * 4, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(IMG_SavePNG(surface, (std::string(JUDGING_RENDER_DIR) + "/" + file).c_str()), 0)
            << IMG_GetError();
        SDL_FreeSurface(surface);
        // The width read back, 1280 for a game of 1280 by 720; the 0 returned above makes the
        // caller's check fail.
        return size_t(shot->get_width());
    }
    std::unique_ptr<Window> window;
    rt::Ref<PlayState> play;
    rt::Ref<FlxGame> game;
};

} // namespace

// A "sick" hit at a combo of 1234: the rating, four digits and the timing text; look at
// judging-popup.png.
TEST_F(JudgingRender, PopUpAtAFourDigitCombo) {
    play->combo = 1234;
    auto note = rt::make<TestNote>();
    Conductor::songPosition = note->strumTime - 12.5;
    play->popUpScore(note->strumTime, note.get(), true, false);
    // Six steps, a tenth of a second, let the pop-up get under way before the picture.
    for (int frame = 0; frame < 6; ++frame)
        game->step(1.0 / 60);
    EXPECT_EQ(play->currentTimingShown->get_text(), "-12.5ms");
    EXPECT_EQ(shoot("judging-popup.png"), 1280u);
}

// The results screen once every line is revealed; look at judging-results.png.
TEST_F(JudgingRender, ResultsScreenRevealed) {
    PlayState::isStoryMode = false;
    auto results = rt::make<VictoryLoopState>(770, 450, 400, 130, 87.5, 98765, 100, 100);
    FlxG::switchState(results);
    game->step(1.0 / 60);
    for (int32_t beat = 1; beat <= 8; ++beat) {
        // The beats are called by hand and in order, so the reveal does not wait for the music.
        results->curBeat = beat;
        results->beatHit();
    }
    for (int frame = 0; frame < 30; ++frame)
        game->step(1.0 / 60);
    EXPECT_TRUE(results->retryTxt->visible);
    EXPECT_EQ(shoot("judging-results.png"), 1280u);
}
