#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/render/BitmapData.h"
#include "engine/render/Renderer.h"
#include "source/core/Main.h"
#include "source/menus/DifficultyManager.h"
#include "source/play/PlayState.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Song.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

// The desktop's message bus library keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

uint32_t rgb(const BitmapData& shot, int x, int y) {
    return uint32_t(shot.getPixel32(x, y)) & 0xFFFFFF;
}

} // namespace

// The tutorial's play state after its set-up, drawn by both cameras; look at play-tutorial.png.
TEST(PlayRender, TutorialAfterSetUp) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run)";
    FlxG::headless = false;
    WindowAttributes attributes;
    attributes.title = "play render";
    auto window = std::make_unique<Window>(attributes);
    Main::recordCwd();
    DifficultyManager::init();
    ModifierState::init();
    PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
    auto state = rt::make<PlayState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state.get()));
    for (int frame = 0; frame < 10; ++frame)
        game->step(1.0 / 60);
    game->draw(false);
    rt::Ref<BitmapData> shot = Renderer::get().readPixels(nullptr);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(shot->data(), shot->get_width(), shot->get_height(), 32,
                                           shot->get_width() * 4, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(IMG_SavePNG(surface, PLAY_RENDER_PNG), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    // The health bar over the game camera: the opponent's colour left of the middle, the player's right.
    EXPECT_EQ(rgb(*shot, 400, 657), 0x7B3FC0u);
    EXPECT_EQ(rgb(*shot, 900, 657), 0x3FC8F2u);
    EXPECT_EQ(rgb(*shot, 700, 19), 0x808080u) << "the empty song bar";
    game = nullptr;
    state = nullptr;
    window.reset();
    FlxG::headless = true;
}
