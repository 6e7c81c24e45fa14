/*
 * Sends mouse events and checks how window pixels become game coordinates, and those become world
 * coordinates seen through a camera. The window transform set on the mouse does the first step;
 * the camera's zoom and scroll do the second. Buttons and the wheel are read after frame(), and
 * the wheel lasts for one frame only.
 */
#include "InputFixture.h"

#include "engine/input/FlxMouse.h"
#include "runtime/Record.h"

namespace {

using Mouse = InputFixture;

void motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    FlxG::handleEvent(e);
}

TEST_F(Mouse, ButtonsWheelAndWindowMapping) {
    auto& m = *FlxG::mouse;
    m.setWindowTransform(100, 0, 0.5); // a half-size game drawn 100 px in
    motion(300, 100);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 300;
    e.button.y = 100;
    FlxG::handleEvent(e);
    // SDL_Event is a union, so the fields of the button event would otherwise show through in the
    // wheel event.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    FlxG::handleEvent(e);
    InputFixture::frame();
    // The offset is taken off before dividing by the scale: (300 - 100) / 0.5 = 400 and (100 - 0)
    // / 0.5 = 200.
    EXPECT_EQ(m.screenX, 400);
    EXPECT_EQ(m.screenY, 200);
    EXPECT_TRUE(m.get_justPressedRight());
    // get_pressed() does not react to the right button.
    EXPECT_FALSE(m.get_pressed());
    EXPECT_EQ(m.wheel, -2);
    InputFixture::frame();
    EXPECT_EQ(m.wheel, 0);
    EXPECT_TRUE(m.get_pressedRight());
    EXPECT_FALSE(m.get_justPressedRight());
}

TEST_F(Mouse, WorldPositionAndOverlapThroughACamera) {
    auto& m = *FlxG::mouse;
    motion(640, 360); // the centre stays put under zoom
    InputFixture::frame();
    auto camera = rt::Record::of({{"x", 0},
                                  {"y", 0},
                                  {"width", 1280},
                                  {"height", 720},
                                  {"zoom", 2.0},
                                  {"scroll", rt::Value(rt::Record::of({{"x", 100}, {"y", 50}}))}});
    // The pointer is at the centre of the 1280 x 720 view, where zoom changes nothing, so only the
    // scroll is added: 640 + 100 = 740 and 360 + 50 = 410.
    rt::Value world = m.getWorldPosition(camera.get());
    EXPECT_EQ(world.get("x").asFloat(), 740);
    EXPECT_EQ(world.get("y").asFloat(), 410);
    auto box = rt::Record::of({{"x", 700}, {"y", 400}, {"width", 50}, {"height", 20}});
    // The world point (740, 410) lies in the box, which covers 700 to 750 and 400 to 420.
    EXPECT_TRUE(m.overlaps(box.get(), camera.get()));
    auto hud = rt::Record::of({{"x", 600},
                               {"y", 350},
                               {"width", 50},
                               {"height", 20},
                               {"scrollFactor", rt::Value(rt::Record::of({{"x", 0}, {"y", 0}}))}});
    // A scroll factor of 0 leaves the camera's scroll out, so the point tested is (640, 360),
    // inside 600 to 650 and 350 to 370. The world point's x of 740 would miss.
    EXPECT_TRUE(m.overlaps(hud.get(), camera.get())); // fixed to the screen
    box->set("x", 800);
    EXPECT_FALSE(m.overlaps(box.get(), camera.get()));
}

} // namespace
