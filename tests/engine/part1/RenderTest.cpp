/*
 * Draws through a real window and checks colours in the picture read back. The fixture opens the
 * window, start() puts a game on top of it and runs one step, and frame() draws, reads and then
 * presents. One test checks single blocks, one follows the example state into its end state, and
 * one checks when an image gives up its pixel copy and gets it back.
 */
#include "ExampleState.h"

#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FlxCameraFrontEnd.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// SDL's video start-up opens a desktop-bus connection that the bus library never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// A real window and GL context (CI runs these under Xvfb); the picture is read back before it is shown.
struct RenderTest : ::testing::Test {
    void SetUp() override {
        // The flag is static and outlives the test, so TearDown sets it again for whatever test
        // runs next in this program.
        FlxG::headless = false;
        WindowAttributes a;
        a.title = "render test";
        window = std::make_unique<Window>(a);
    }
    void TearDown() override {
        // The game is let go first, while the window and its context still exist. Both pointers
        // may already be empty here, as the decoded image test drops them itself.
        game = nullptr;
        window.reset();
        FlxG::headless = true;
    }
    void start(FlxState* state) {
        game = rt::make<FlxGame>(1280, 720, rt::Value(state));
        game->step(1.0 / 60);
    }
    rt::Ref<BitmapData> frame() {
        game->draw(false);
        // OpenGL leaves the back buffer undefined after a swap, so the read has to come before
        // present().
        auto shot = Renderer::get().readPixels(nullptr);
        Renderer::get().present();
        return shot;
    }
    // Writes a frame where a person can look at it.
    static void save(BitmapData& shot, const std::string& name) {
        // SDL wraps the bitmap's memory here without copying it, so shot must outlive the surface.
        // The row pitch is four bytes a pixel, and freeing the surface leaves the pixels alone.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(shot.data(), shot.get_width(), shot.get_height(), 32,
                                               shot.get_width() * 4, SDL_PIXELFORMAT_ARGB8888);
        IMG_SavePNG(s, name.c_str());
        SDL_FreeSurface(s);
    }
    // Drops the alpha byte, so the checks compare colour only.
    static uint32_t rgb(BitmapData& shot, int x, int y) { return uint32_t(shot.getPixel32(x, y)) & 0xFFFFFF; }

    std::unique_ptr<Window> window;
    rt::Ref<FlxGame> game;
};

rt::Ref<FlxSprite> block(FlxState& s, double x, double y, int w, int h, int32_t color) {
    auto b = rt::make<FlxSprite>(x, y);
    // The last argument asks for a graphic of its own, so no two blocks share pixels.
    b->makeGraphic(w, h, color, true);
    s.add(b.get());
    return b;
}

TEST_F(RenderTest, ColourAlphaClipAndZoomShowOnScreen) {
    auto* state = new FlxState();
    start(state);
    block(*state, 100, 100, 50, 50, int32_t(0xFFFF0000));
    block(*state, 200, 100, 50, 50, int32_t(0xFFFFFFFF))->set_alpha(0.5);
    // The clip is in the block's own coordinates: its columns 0 to 50 stay, so screen x 325 is
    // blue and 375 is empty.
    auto leftHalf = rt::make<FlxRect>(0, 0, 50, 100);
    block(*state, 300, 100, 100, 100, int32_t(0xFF0000FF))->set_clipRect(leftHalf.get());
    auto hud = rt::make<FlxCamera>(640, 0, 640, 360, 2);
    // A transparent background lets the game camera's picture show around the green block.
    hud->bgColor = 0;
    FlxG::cameras->add(hud.get(), false);
    auto green = block(*state, 310, 170, 20, 20, int32_t(0xFF00FF00));
    green->set_cameras({hud});

    auto shot = frame();
    ASSERT_TRUE(shot);
    save(*shot, "render-basic.png");
    EXPECT_EQ(rgb(*shot, 125, 125), 0xFF0000u);
    uint32_t grey = rgb(*shot, 225, 125);
    EXPECT_NEAR(int(grey & 0xFF), 128, 2) << "half white over black";
    EXPECT_EQ(rgb(*shot, 325, 150), 0x0000FFu);
    EXPECT_EQ(rgb(*shot, 375, 150), 0u) << "clipped away";
    // 10 pixels from the zoomed camera's centre become 20 on screen: (940..980, 160..200).
    EXPECT_EQ(rgb(*shot, 945, 165), 0x00FF00u);
    EXPECT_EQ(rgb(*shot, 975, 195), 0x00FF00u);
    EXPECT_EQ(rgb(*shot, 935, 165), 0u);
    EXPECT_EQ(rgb(*shot, 985, 205), 0u);
    EXPECT_LE(Renderer::get().drawCalls, 8u) << "one call per camera run, the composite and the overlay";
}

TEST_F(RenderTest, ExampleStateAnimatesAndFadesToTheNextState) {
    auto* example = new ExampleState(0.5);
    start(example);
    for (int i = 0; i < 20; ++i)
        game->step(1.0 / 60);
    auto shot = frame();
    save(*shot, "render-example.png");
    EXPECT_EQ(rgb(*shot, 20, 700), 0x203040u) << "the game camera's background";
    EXPECT_EQ(rgb(*shot, 1230, 670), 0x402020u) << "the zoomed camera's background";
    auto* first = example->dancers[0].get();
    int before = first->animation->get_curAnim()->get_curFrame();
    for (int i = 0; i < 10; ++i)
        game->step(1.0 / 60);
    EXPECT_NE(first->animation->get_curAnim()->get_curFrame(), before);
    // The limit of 90 steps, 1.5 s of game time, makes a switch that never comes fail the
    // assertion below instead of hanging.
    for (int i = 0; i < 90 && dynamic_cast<ExampleEndState*>(FlxG::state) == nullptr; ++i)
        game->step(1.0 / 60);
    ASSERT_NE(dynamic_cast<ExampleEndState*>(FlxG::state), nullptr);
    for (int i = 0; i < 5; ++i)
        game->step(1.0 / 60);
    shot = frame();
    save(*shot, "render-after-fade.png");
    EXPECT_EQ(rgb(*shot, 20, 700), 0x108010u);
}

// A decoded file image is drawn from its texture alone; the first CPU read brings its copy back
// exactly, and a read image keeps its copy through later uploads. A window that closes brings a
// released copy back while the texture still exists.
TEST_F(RenderTest, DecodedImagesDropTheirCopyOnceUploaded) {
    // Partly and fully transparent colours are included because a trip through premultiplied alpha
    // would lose their red, green and blue.
    const uint32_t colours[] = {0xFFFF0000, 0x80123456, 0x00ABCDEF, 0xFF00FF00, 0x01020304, 0xFFFFFFFF};
    auto pattern = rt::make<BitmapData>(3, 2, true, 0);
    for (int i = 0; i < 6; ++i)
        pattern->setPixel32(i % 3, i / 3, int32_t(colours[i]));
    save(*pattern, "render-decoded.png");
    std::ifstream in("render-decoded.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decode = [&] { return BitmapData::fromBytes(bytes, "render-decoded.png"); };
    auto* state = new FlxState();
    start(state);
    // Each call decodes the bytes again, so the two images can release and regain their copies
    // separately.
    auto read = decode(), kept = decode();
    auto whole = rt::make<FlxSprite>(0, 0), cells = rt::make<FlxSprite>(10, 0);
    whole->loadGraphic(rt::Value(read));
    cells->loadGraphic(rt::Value(kept), true, 1, 1);
    state->add(whole.get());
    state->add(cells.get());
    frame();
    // A frame first shown after the upload is drawn whole, not read back for its ink.
    cells->animation->set_frameIndex(3);
    auto shot = frame();
    EXPECT_EQ(rgb(*shot, 10, 0), 0x00FF00u) << "the green cell";
    EXPECT_TRUE(kept->pixelsReleased());
    ASSERT_TRUE(read->pixelsReleased()) << "uploaded and only drawn";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(uint32_t(read->getPixel32(i % 3, i / 3)), colours[i]) << "pixel " << i;
    read->setPixel32(0, 0, int32_t(0xFF0000FF));
    frame();
    EXPECT_FALSE(read->pixelsReleased()) << "a read image keeps its copy";
    EXPECT_EQ(uint32_t(read->getPixel32(0, 0)), 0xFF0000FFu);

    ASSERT_TRUE(kept->pixelsReleased());
    // The test still holds kept, so the image outlives both the game and the window and can be
    // read after they are gone.
    game = nullptr;
    window.reset();
    EXPECT_FALSE(kept->pixelsReleased());
    EXPECT_EQ(uint32_t(kept->getPixel32(1, 0)), colours[1]);
}

} // namespace
