/*
 * Feeds made-up SDL controller events through the shared fixture and checks what the gamepad
 * manager and its pads report. The device tests attach a device, send button or axis events, call
 * frame() and then read the status. Events carry the device number (40, 10, 11, 12), while lookups
 * use the manager's own small ids, which start at 0. The last test needs no device and checks the
 * table between input names and ids.
 */
#include "InputFixture.h"

#include "engine/input/FlxGamepadManager.h"
#include "runtime/IntMap.h"

namespace {

using Gamepads = InputFixture;

TEST_F(Gamepads, ButtonsSticksAndTriggersByID) {
    padDevice(40, true);
    auto& pads = *FlxG::gamepads;
    ASSERT_EQ(pads.get_numActiveGamepads(), 1);
    FlxGamepad* pad = pads.getByID(0);
    ASSERT_NE(pad, nullptr);
    padButton(40, SDL_CONTROLLER_BUTTON_A, true);
    // -30000 / 32767 is about -0.92, far enough out to count as a digital press to the left as
    // well as an analogue value.
    padAxis(40, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    padAxis(40, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frame();
    EXPECT_TRUE(pad->checkStatus(FlxGamepadInputID::A, FlxInputState::JUST_PRESSED));
    EXPECT_TRUE(pad->checkStatus(FlxGamepadInputID::LEFT_STICK_DIGITAL_LEFT, FlxInputState::JUST_PRESSED));
    EXPECT_FALSE(pad->checkStatus(FlxGamepadInputID::LEFT_STICK_DIGITAL_RIGHT, FlxInputState::PRESSED));
    EXPECT_TRUE(pad->checkStatus(FlxGamepadInputID::RIGHT_TRIGGER, FlxInputState::PRESSED));
    EXPECT_TRUE(pad->justPressed->getField("A").truthy());
    EXPECT_EQ(pads.lastActive.get(), pad);
    EXPECT_NEAR(pad->getXAxis(FlxGamepadInputID::LEFT_ANALOG_STICK), -30000 / 32767.0, 1e-9);
    padAxis(40, SDL_CONTROLLER_AXIS_LEFTX, 1000); // back inside the dead zone
    frame();
    EXPECT_TRUE(pad->checkStatus(FlxGamepadInputID::LEFT_STICK_DIGITAL_LEFT, FlxInputState::JUST_RELEASED));
    // The reading is exactly 0, not 1000 / 32767 (about 0.03), because a value inside the dead
    // zone is dropped.
    EXPECT_EQ(pad->getXAxis(FlxGamepadInputID::LEFT_ANALOG_STICK), 0);
}

TEST_F(Gamepads, HotPlugReusesFreedIDs) {
    auto& pads = *FlxG::gamepads;
    padDevice(10, true);
    padDevice(11, true);
    padDevice(11, true); // reported twice
    EXPECT_EQ(pads.get_numActiveGamepads(), 2);
    // Holding a Ref lets the test read connected after the manager has let go of the pad.
    rt::Ref<FlxGamepad> first = pads.getByID(0);
    padDevice(10, false);
    EXPECT_EQ(pads.get_numActiveGamepads(), 1);
    EXPECT_EQ(pads.getByID(0), nullptr);
    EXPECT_FALSE(first->connected);
    EXPECT_EQ(pads.getFirstActiveGamepadID(), 1);
    // Device 12 takes id 0, freed by device 10, while device 11 keeps id 1.
    padDevice(12, true);
    ASSERT_NE(pads.getByID(0), nullptr);
    padButton(12, SDL_CONTROLLER_BUTTON_START, true);
    padButton(10, SDL_CONTROLLER_BUTTON_START, true); // gone: ignored
    frame();
    EXPECT_TRUE(pads.checkStatus(0, FlxGamepadInputID::START, FlxInputState::JUST_PRESSED));
    EXPECT_FALSE(pads.checkStatus(1, FlxGamepadInputID::START, FlxInputState::PRESSED));
    // An id of -1 names no single pad; the query succeeds because pad 0 holds START.
    EXPECT_TRUE(pads.checkStatus(-1, FlxGamepadInputID::START, FlxInputState::PRESSED));
}

TEST(GamepadInputID, NamesBothWays) {
    auto* names = FlxGamepadInputID::get_toStringMap().asIntMap();
    for (auto* n : {"A", "DPAD_UP", "LEFT_STICK_DIGITAL_DOWN", "RIGHT_SHOULDER", "START"}) {
        int32_t id = FlxGamepadInputID::fromString(n);
        EXPECT_NE(id, FlxGamepadInputID::NONE) << n;
        EXPECT_EQ(names->get(id).asString(), n);
    }
    EXPECT_TRUE(names->get(999).isNull());
}

} // namespace
