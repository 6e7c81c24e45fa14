/*
 * Feeds simulated key and gamepad events to digital actions and checks what they report frame by
 * frame. A test sends events through the fixture, runs a frame, then asks each action directly
 * with check() or lets a manager added to FlxG::inputs run its callback. An event shows in the
 * answers only after the next frame().
 */
#include "InputFixture.h"

#include "engine/input/FlxActionManager.h"
#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxInputFrontEnd.h"
#include "engine/input/FlxKey.h"
#include "runtime/EnumInfo.h"

namespace {

using Actions = InputFixture;

TEST_F(Actions, TriggerStatesOfKeyInputs) {
    auto held = rt::make<FlxActionDigital>("up"), press = rt::make<FlxActionDigital>("up-press"),
         release = rt::make<FlxActionDigital>("up-release");
    held->addKey(FlxKey::fromString("J"), FlxInputState::PRESSED);
    press->addKey(FlxKey::fromString("J"), FlxInputState::JUST_PRESSED);
    release->addKey(FlxKey::fromString("J"), FlxInputState::JUST_RELEASED);
    // Event 1 presses the key, -1 releases it and 0 sends nothing, so the key goes down, is held,
    // goes up and stays up. PRESSED is already true in the frame of the press, while the two JUST
    // states each last a single frame.
    struct Step {
        int event;
        bool held, press, release;
    } steps[] = {
        {1, true, true, false}, {0, true, false, false}, {-1, false, false, true}, {0, false, false, false}};
    for (auto& s : steps) {
        if (s.event) key(SDL_SCANCODE_J, s.event > 0);
        frame();
        EXPECT_EQ(held->check(), s.held);
        EXPECT_EQ(press->check(), s.press);
        EXPECT_EQ(release->check(), s.release);
    }
}

TEST_F(Actions, CheckIsWorkedOutOncePerFrame) {
    auto a = rt::make<FlxActionDigital>("accept");
    a->addKey(13, FlxInputState::PRESSED);
    frame();
    EXPECT_FALSE(a->check());
    key(SDL_SCANCODE_RETURN, true); // arrives mid-frame
    // The action has already answered in this frame and keeps that answer; the press counts from
    // the next frame().
    EXPECT_FALSE(a->check());
    frame();
    EXPECT_TRUE(a->check());
}

TEST_F(Actions, GamepadInputsByPadAndAnyPad) {
    padDevice(1, true);
    padDevice(2, true);
    auto pad0 = rt::make<FlxActionDigital>("a0"), pad1 = rt::make<FlxActionDigital>("a1"),
         any = rt::make<FlxActionDigital>("any");
    pad0->addGamepad(FlxGamepadInputID::A, FlxInputState::JUST_PRESSED, 0);
    pad1->addGamepad(FlxGamepadInputID::A, FlxInputState::JUST_PRESSED, 1);
    any->addGamepad(FlxGamepadInputID::A, FlxInputState::JUST_PRESSED, -1);
    // Device 2 was connected second and is seen as gamepad id 1, so the action bound to id 0 stays
    // false while the one bound to -1, meaning any pad, fires.
    padButton(2, SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_FALSE(pad0->check());
    EXPECT_TRUE(pad1->check());
    EXPECT_TRUE(any->check());
    EXPECT_EQ(pad1->inputs[0]->deviceID, 1);
    EXPECT_EQ(pad1->inputs[0]->device, FlxInputDevice::GAMEPAD);
    EXPECT_EQ(pad1->inputs[0]->get_device().asEnum()->constructorName(), "GAMEPAD");
}

TEST_F(Actions, SharedInputsSurviveRemovalWithoutDestroy) {
    auto a = rt::make<FlxActionDigital>("a"), b = rt::make<FlxActionDigital>("b");
    a->addKey(68, FlxInputState::PRESSED);
    rt::Ref<FlxActionInput> shared = a->inputs[0];
    b->add(shared.get());
    b->add(shared.get()); // already held
    EXPECT_EQ(b->inputs.size(), 1u);
    // Passing false detaches the input from this action without destroying it, so the other action
    // holding it still responds to the key.
    a->remove(shared.get(), false);
    key(SDL_SCANCODE_D, true);
    frame();
    EXPECT_FALSE(a->check());
    EXPECT_TRUE(b->check());
    EXPECT_FALSE(shared->isDestroyed());
    EXPECT_EQ(shared->deviceID, -2); // keyboard inputs carry the first-active id
}

TEST_F(Actions, ManagerInFlxGInputsRunsSetCallbacks) {
    auto manager = rt::make<FlxActionManager>();
    FlxG::inputs->add(manager.get());
    int calls = 0;
    auto action = rt::make<FlxActionDigital>("pause", rt::Value(rt::makeFunction("cb", [&](const rt::Args&) {
                                                 ++calls;
                                                 return rt::Value();
                                             })));
    action->addKey(27, FlxInputState::JUST_PRESSED);
    auto set = rt::make<FlxActionSet>("player1", std::vector<rt::Ref<FlxActionDigital>>{action});
    EXPECT_EQ(manager->addSet(set.get()), 0);
    // Adding a set that is already present returns the index it has, not a new one.
    EXPECT_EQ(manager->addSet(set.get()), 0);
    key(SDL_SCANCODE_ESCAPE, true);
    frame();
    // The key is still down in this second frame, but JUST_PRESSED has passed, so the callback is
    // not run again.
    frame();
    EXPECT_EQ(calls, 1);
    set->active = false;
    key(SDL_SCANCODE_ESCAPE, false);
    key(SDL_SCANCODE_ESCAPE, true);
    frame();
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->getSetIndex("player1"), 0);
}

} // namespace
