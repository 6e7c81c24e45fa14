/*
 * Draws a real menu in each of the four motion styles and checks that something visible appears
 * where every item came to rest. For each style, the items are added to a shared state, stepped
 * until they settle, read back from the camera's canvas and removed again. The frames are halved
 * and joined into one picture, which is saved for viewing. The test needs a display and is skipped
 * without one.
 */
#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "engine/render/BitmapData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxText.h"
#include "source/widgets/Alphabet.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

// The desktop's message bus library keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its exact C name and leaves out leaks whose call stack
    // matches the pattern.
    return "leak:libdbus-1.so\n";
}

namespace {

const char* const styles[] = {"Classic", "Vertical", "C-Shape", "D-Shape"};
const char* const items[] = {"Story Mode", "Freeplay", "Options"};

// Halves a frame into one quarter of the sheet.
void paintQuarter(BitmapData& sheet, const BitmapData& frame, int quarter) {
    // Odd quarters go to the right and the last two to the bottom: with a 1280x720 frame, quarter
    // 3 starts at 640, 360.
    int ox = (quarter % 2) * frame.get_width() / 2, oy = (quarter / 2) * frame.get_height() / 2;
    for (int y = 0; y + 1 < frame.get_height(); y += 2)
        for (int x = 0; x + 1 < frame.get_width(); x += 2) {
            // Each channel of a 2x2 block is summed on its own, up to 4 x 255 = 1020, so no
            // channel spills into its neighbour before the division by 4.
            uint32_t sum[4] = {};
            for (int k = 0; k < 4; ++k) {
                uint32_t p = uint32_t(frame.getPixel32(x + k % 2, y + k / 2));
                for (int c = 0; c < 4; ++c)
                    sum[c] += (p >> (8 * c)) & 0xFF;
            }
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= (sum[c] / 4) << (8 * c);
            sheet.setPixel32(ox + x / 2, oy + y / 2, int32_t(out));
        }
}

void savePng(const BitmapData& image, const std::string& path) {
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // Freeing the surface leaves the pixels alone. The row length is given in bytes, four per
    // pixel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.data()),
                                                        image.get_width(), image.get_height(), 32,
                                                        image.get_width() * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << path << ": " << IMG_GetError();
    SDL_FreeSurface(s);
}

// Looks for one bright pixel in the 40x40 square to the right of and below the point. Alpha is
// masked off, and the colour is compared as a single number in which red weighs most.
bool inkNear(const BitmapData& frame, double x, double y) {
    for (int dy = 0; dy < 40; ++dy)
        for (int dx = 0; dx < 40; ++dx)
            if ((frame.getPixel32(int(x) + dx, int(y) + dy) & 0xFFFFFF) > 0x404040) return true;
    return false;
}

// A menu of three items in each motion style, the middle one selected, after the items came to
// rest; the four frames go into one picture, a quarter each.
TEST(MenuRender, ThreeItemsInEachMotionStyle) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (xvfb-run)";
    FlxG::headless = false;
    WindowAttributes attributes;
    attributes.title = "menu render";
    Window window(attributes);
    auto state = rt::make<FlxState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(state.get()));
    auto sheet = rt::make<BitmapData>(1280, 720, false, int32_t(0xFF000000));

    for (int quarter = 0; quarter < 4; ++quarter) {
        std::vector<rt::Ref<Alphabet>> menu;
        for (int i = 0; i < 3; ++i) {
            auto line = rt::make<Alphabet>(200, 0, items[i], true);
            line->isMenuItem = true;
            line->itemType = styles[quarter];
            // Targets run -1, 0, 1, which makes the middle item the selected one.
            line->targetY = i - 1;
            state->add(line.get());
            menu.push_back(line);
        }
        auto label = rt::make<FlxText>(20, 660, 0, styles[quarter], 40);
        state->add(label.get());
        // After 90 frames only 0.84 to the power 90 of the way is left, less than a millionth, so
        // the items stand still when the frame is read.
        for (int f = 0; f < 90; ++f)
            game->step(1.0 / 60);

        auto frame = Renderer::get().readPixels(&FlxG::camera->canvas());
        ASSERT_NE(frame, nullptr);
        SCOPED_TRACE(styles[quarter]);
        for (auto& line : menu)
            EXPECT_TRUE(inkNear(*frame, line->x, line->y)) << line->x << ", " << line->y;
        paintQuarter(*sheet, *frame, quarter);
        // The state is reused, so the items and the label must go before the next style, or they
        // would show up in its frame as well.
        for (auto& line : menu)
            state->remove(line.get(), true);
        state->remove(label.get(), true);
    }
    savePng(*sheet, MENU_RENDER_PNG);
    // Releases the game first, while the sheet, the state and the window it ran with still exist.
    game = nullptr;
}

} // namespace
