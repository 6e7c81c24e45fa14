/*
 * Plays the key-binding screen frame by frame with injected keys. A step changes the keys, runs a
 * frame, lets the menu read player one's controls and the first newly pressed key, and applies the
 * selection move that comes back. Accept starts a capture, further keys are collected, and ENTER
 * or ESCAPE ends it; the tests then compare the menu's state with the keys in the save.
 */
#include "source/input/KeyBindingMenu.h"
#include "engine/input/FlxKeyboard.h"
#include "runtime/Json.h"
#include "source/input/KeyBindLine.h"
#include "source/input/NoteKeys.h"
#include "source/input/PlayerSettings.h"
#include "tests/input/InputHarness.h"

#include <algorithm>

namespace {

constexpr int32_t ENTER = 13, ESCAPE = 27, SPACE = 32, LEFT = 37, UP = 38, DOWN = 40;

// A player at the key-binding screen: each step is one frame with these keys down; a key of the
// previous step that is not among them goes up first, one that is stays held.
struct KeyBindingMenuTest : InputHarness {
    // The harness goes first because it binds the save. Player settings outlive a single test, so
    // they are reset before being set up anew.
    void SetUp() override {
        InputHarness::SetUp();
        PlayerSettings::reset();
        PlayerSettings::init();
    }
    // The players are dropped while the input services still exist, the reverse of the setup
    // order.
    void TearDown() override {
        PlayerSettings::reset();
        InputHarness::TearDown();
    }
    KeyBindingMenu::Frame step(std::vector<int32_t> down) {
        auto in = [](const std::vector<int32_t>& keys, int32_t k) {
            return std::find(keys.begin(), keys.end(), k) != keys.end();
        };
        for (int32_t k : held_)
            if (!in(down, k)) key(k, false);
        for (int32_t k : down)
            if (!in(held_, k)) key(k, true);
        held_ = down;
        frame();
        auto f = menu.update(*PlayerSettings::player1->controls, FlxG::keys->firstJustPressed());
        // update only reports the move, so the selection changes here, at the end of the same
        // step.
        menu.select(f.move);
        return f;
    }
    std::string savedKeys() const { return rt::stringifyJson(save->data->get("keys"), false); }

    KeyBindingMenu menu;
    std::vector<int32_t> held_;
};

TEST_F(KeyBindingMenuTest, AcceptTwoKeysAndEnterStoreTheLine) {
    auto f = step({ENTER});
    EXPECT_TRUE(f.showBox);
    EXPECT_TRUE(menu.askingToBind);
    EXPECT_EQ(menu.awaitingFor, 0);
    step({'A'});
    // Accept took one frame and opened the box without recording ENTER as a key; only A and LEFT
    // are collected, and nothing is stored until the capture ends.
    f = step({LEFT});
    EXPECT_FALSE(f.storedLine);
    EXPECT_EQ(menu.currentKeys.toVector(), (std::vector<int32_t>{'A', LEFT}));
    f = step({ENTER});
    EXPECT_EQ(f.storedLine, 0);
    EXPECT_TRUE(f.hideBox);
    EXPECT_FALSE(menu.askingToBind);
    EXPECT_EQ(menu.awaitingFor, -1);
    EXPECT_TRUE(menu.currentKeys.empty());
    EXPECT_EQ(savedKeys(), R"({"left":[65,37],"down":[70],"up":[74],"right":[75]})");
    EXPECT_EQ(KeyBindLine::text(0, NoteKeys::ensureSaved().codes[0]), "Left: A,LEFT");

    // Gameplay keeps the old keys until the solo scheme is applied again, as every state switch does.
    auto& controls = *PlayerSettings::player1->controls;
    EXPECT_EQ(controls.getInputsFor(Control::LEFT, Device::Keys()), (std::vector<int32_t>{'D'}));
    controls.setKeyboardScheme(KeyboardScheme::Solo(false));
    EXPECT_EQ(controls.getInputsFor(Control::LEFT, Device::Keys()), (std::vector<int32_t>{'A', LEFT}));
}

TEST_F(KeyBindingMenuTest, CapturingRules) {
    struct Case {
        const char* what;
        std::vector<std::vector<int32_t>> frames; // after accept on the selected line
        int32_t select;                           // selection moves before accept
        const char* keys;                         // the saved record afterwards
    };
    const Case cases[] = {
        {"escape first", {{ESCAPE}}, 0, R"({"left":[68],"down":[70],"up":[74],"right":[75]})"},
        {"enter first", {{}, {ENTER}}, 0, R"({"left":[68],"down":[70],"up":[74],"right":[75]})"},
        {"same key twice",
         {{'D'}, {}, {'D'}, {ESCAPE}},
         1,
         R"({"left":[68],"down":[68,68],"up":[74],"right":[75]})"},
        {"menu and accept keys are keys too",
         {{UP}, {'Z'}, {SPACE}, {ENTER}},
         -1,
         R"({"left":[68],"down":[70],"up":[74],"right":[38,90,32]})"},
        {"a frame without a new key",
         {{'J'}, {}, {ENTER}},
         2,
         R"({"left":[68],"down":[70],"up":[74],"right":[75]})"},
    };
    for (auto& c : cases) {
        // Each case starts from the default keys and a new menu, so bindings stored by the
        // previous one cannot show up in its result.
        save->data = rt::make<rt::Record>();
        NoteKeys::ensureSaved();
        menu = KeyBindingMenu();
        menu.select(c.select);
        step({ENTER});
        for (auto& keys : c.frames)
            step(keys);
        // Lets go of the last keys, so that the ENTER opening the next case is a new press.
        step({});
        EXPECT_FALSE(menu.askingToBind) << c.what;
        EXPECT_EQ(savedKeys(), c.keys) << c.what;
    }
}

TEST_F(KeyBindingMenuTest, BrowsingWrapsAndEscapeOnlyEndsTheCapture) {
    step({UP});
    EXPECT_EQ(menu.curSelected, 3);
    step({DOWN});
    EXPECT_EQ(menu.curSelected, 0);
    step({'S'});
    step({'S'}); // held: moves once
    EXPECT_EQ(menu.curSelected, 1);

    step({ENTER});
    // The ESCAPE that ends a capture must not also leave the screen. The empty step after it
    // releases the key, and only then does a second press leave.
    auto f = step({ESCAPE});
    EXPECT_FALSE(f.leave);
    f = step({});
    EXPECT_FALSE(f.leave);
    EXPECT_FALSE(saveFileExists()) << "an empty capture writes nothing";
    f = step({ESCAPE});
    EXPECT_TRUE(f.leave);
}

} // namespace
