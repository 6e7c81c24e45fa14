#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/render/BitmapData.h"
#include "engine/render/Renderer.h"
#include "source/core/Main.h"
#include "source/play/PlayState.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Song.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

// The desktop's message bus library keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

uint32_t rgb(const BitmapData& shot, int x, int y) {
    return uint32_t(shot.getPixel32(x, y)) & 0xFFFFFF;
}

// Plays the tutorial in a window for some frames and reads the frame back, saved to png.
rt::Ref<BitmapData> shoot(int frames, const char* png, bool demo = false) {
    FlxG::headless = false;
    WindowAttributes attributes;
    attributes.title = "play render";
    auto window = std::make_unique<Window>(attributes);
    Main::recordCwd();
    DifficultyManager::init();
    ModifierState::init();
    if (demo) ModifierState::namedModifiers->get("demo").asRecord()->set("value", rt::Value(true));
    PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
    auto state = rt::make<PlayState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state.get()));
    for (int frame = 0; frame < frames; ++frame)
        game->step(1.0 / 60);
    game->draw(false);
    rt::Ref<BitmapData> shot = Renderer::get().readPixels(nullptr);
    if (shot) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(shot->data(), shot->get_width(), shot->get_height(), 32,
                                               shot->get_width() * 4, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(IMG_SavePNG(surface, png), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    game = nullptr;
    state = nullptr;
    window.reset();
    FlxG::headless = true;
    return shot;
}

} // namespace

// The tutorial's play state after its set-up, drawn by both cameras; look at play-tutorial.png.
TEST(PlayRender, TutorialAfterSetUp) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run)";
    rt::Ref<BitmapData> shot = shoot(10, PLAY_RENDER_PNG);
    ASSERT_NE(shot, nullptr);
    // The health bar over the game camera: the opponent's colour left of the middle, the player's right.
    EXPECT_EQ(rgb(*shot, 400, 657), 0x7B3FC0u);
    EXPECT_EQ(rgb(*shot, 900, 657), 0x3FC8F2u);
    EXPECT_EQ(rgb(*shot, 700, 19), 0x808080u) << "the empty song bar";
}

// Half a second into the opponent's first held note, played by the game: the receptors lit, the
// held piece cut at the strum line, the next notes rising; look at play-notes.png.
TEST(PlayRender, NotesScrollToTheReceptors) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run)";
    rt::Ref<BitmapData> shot = shoot(int((3000 + 5600) * 60 / 1000), PLAY_NOTES_PNG, true);
    ASSERT_NE(shot, nullptr);
    auto channels = [&](int x, int y) {
        uint32_t c = rgb(*shot, x, y);
        return std::array<int, 3>{int(c >> 16), int(c >> 8 & 0xFF), int(c & 0xFF)};
    };
    auto green = channels(342, 100), resting = channels(218, 100), piece = channels(330, 180),
         next = channels(218, 285);
    EXPECT_GT(green[1], green[0] + 40) << "the opponent's up receptor confirms";
    EXPECT_LT(std::abs(resting[0] - resting[1]), 30) << "the down receptor rests in grey";
    EXPECT_GT(piece[1], piece[0] + 40) << "the held piece still to come, under the line";
    EXPECT_GT(next[2], next[0] + 40) << "the next note, blue, on its way";
}
