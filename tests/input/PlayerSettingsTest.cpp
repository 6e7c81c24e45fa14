/*
 * Drives PlayerSettings through simulated keys and pads from the input harness.
 * PlayerSettings::init creates the two players on its first call and on later calls attaches newly
 * found pads to them, so tests plug a device in and then call init again. The players and their
 * count are static, which is why reset has to separate one scenario from the next. Key caps and
 * script access are checked against the same shared players.
 */
#include "source/input/PlayerSettings.h"
#include "engine/input/FlxGamepadInputID.h"
#include "source/input/PlayerBoundKeys.h"
#include "source/widgets/KeyCapLabel.h"
#include "tests/input/InputHarness.h"

namespace {

// Static players would otherwise leak between tests, so they are reset on both sides. The harness
// is set up before the first reset and torn down after the last one, so both resets run while it
// is in place.
struct PlayerSettingsTest : InputHarness {
    void SetUp() override {
        InputHarness::SetUp();
        PlayerSettings::reset();
    }
    void TearDown() override {
        PlayerSettings::reset();
        InputHarness::TearDown();
    }
};

TEST_F(PlayerSettingsTest, FirstTwoActivePadsGoToTheTwoPlayersWhateverTheirIds) {
    struct Case {
        const char* what;
        // Pad ids follow the order of connection, not the SDL ids: 10, 11 and 12 become pads 0, 1
        // and 2. Removing 10 does not renumber 11, so in the "only pad 1" row player 1 receives
        // pad 1.
        std::vector<int> plugged, unplugged; // SDL instance ids, in order
        std::vector<int32_t> player1Pads, player2Pads;
    };
    const Case cases[] = {
        {"none", {}, {}, {}, {}},
        {"pad 0", {10}, {}, {0}, {}},
        {"pads 0 and 1", {10, 11}, {}, {0}, {1}},
        {"only pad 1", {10, 11}, {10}, {1}, {}},
        {"pads 0, 1 and 2", {10, 11, 12}, {}, {0}, {1}},
    };
    for (auto& c : cases) {
        // Without this, init would keep the previous row's players together with their pads.
        PlayerSettings::reset();
        for (int i : c.plugged)
            padDevice(i, true);
        for (int i : c.unplugged)
            padDevice(i, false);
        PlayerSettings::init();
        auto& p1 = *PlayerSettings::player1->controls;
        auto& p2 = *PlayerSettings::player2->controls;
        EXPECT_EQ(p1.gamepadsAdded.toVector(), c.player1Pads) << c.what;
        EXPECT_EQ(p2.gamepadsAdded.toVector(), c.player2Pads) << c.what;
        if (!c.player1Pads.empty()) {
            EXPECT_EQ(p1.getInputsFor(Control::ACCEPT, Device::Gamepad(c.player1Pads[0])),
                      (std::vector<int32_t>{FlxGamepadInputID::A}))
                << c.what;
        }
        EXPECT_EQ(p1.keyboardScheme, KeyboardScheme::Solo(false)) << c.what;
        EXPECT_EQ(p2.keyboardScheme, KeyboardScheme::Duo(false)) << c.what;
        // Removing the row's devices lets the next row count its pads from 0 again. In the "only
        // pad 1" row, device 10 is reported as removed a second time.
        for (int i : c.plugged)
            padDevice(i, false);
    }
}

TEST_F(PlayerSettingsTest, InitKeepsExistingPlayersAndAttachesEachPadOnce) {
    padDevice(3, true);
    PlayerSettings::init();
    rt::Ref<PlayerSettings> first = PlayerSettings::player1, second = PlayerSettings::player2;
    // The count is 1 although both players exist, and it is still 1 after a repeated init and
    // after reset followed by init.
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(second->id, 1);
    EXPECT_EQ(first->controls->name, "player0");
    EXPECT_EQ(second->controls->name, "player1");

    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::player1, first);
    EXPECT_EQ(PlayerSettings::player2, second);
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    EXPECT_EQ(first->controls->gamepadsAdded.toVector(), (std::vector<int32_t>{0}));
    // Two inits have run by now, so a pad attached twice would show up as a fifth input.
    EXPECT_EQ(first->controls->_accept->inputs.size(), 4u); // Z, SPACE, ENTER, pad A

    PlayerSettings::reset();
    EXPECT_FALSE(PlayerSettings::player1);
    PlayerSettings::init();
    // The local reference still holds the old player, so the new one cannot have the same address
    // by chance.
    EXPECT_NE(PlayerSettings::player1, first);
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
}

TEST_F(PlayerSettingsTest, PlayersShareTheArrowKeys) {
    PlayerSettings::init();
    key(39, true); // RIGHT
    frame();
    // Player 1 plays notes with the saved keys, K for right by default, so the arrow reaches only
    // the menu control. Player 2's Duo(false) scheme has the arrow on the note control itself.
    EXPECT_TRUE(PlayerSettings::player1->controls->RIGHT_MENU());
    EXPECT_FALSE(PlayerSettings::player1->controls->RIGHT_P());
    EXPECT_TRUE(PlayerSettings::player2->controls->RIGHT_P());

    // A new scheme replaces the keyboard only.
    padDevice(4, true);
    PlayerSettings::init();
    // ACCEPT changes from Z, SPACE, ENTER to G, Z, while the pad's A binding has to survive the
    // switch.
    PlayerSettings::player1->setKeyboardScheme(KeyboardScheme::Duo(true));
    auto& c = *PlayerSettings::player1->controls;
    EXPECT_EQ(c.getInputsFor(Control::ACCEPT, Device::Keys()), (std::vector<int32_t>{'G', 'Z'}));
    EXPECT_EQ(c.getInputsFor(Control::ACCEPT, Device::Gamepad(0)),
              (std::vector<int32_t>{FlxGamepadInputID::A}));
}

TEST_F(PlayerSettingsTest, ScriptsReachThePlayersByName) {
    PlayerSettings::init();
    auto* info = rt::Registry::findClass("PlayerSettings");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(rt::Registry::classValue(*info).get("player1").get("controls").get("name").toString(),
              "player0");
    // A player made directly takes its name from the id, here 5, and does not raise numPlayers.
    rt::Value made(info->createInstance({rt::Value(5), rt::toValue(KeyboardScheme::None())}));
    EXPECT_EQ(made.get("controls").get("name").toString(), "player5");
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
}

TEST_F(PlayerSettingsTest, KeyCapsShowPlayerOnesFirstBinding) {
    PlayerSettings::init();
    // Built before a pad exists and reused after one is attached, so it must look at the controls'
    // current pads and not at a copy taken here.
    PlayerBoundKeys keys(PlayerSettings::player1->controls);
    struct Case {
        const char* label;
        const char* keyboard;
        const char* pad;
    };
    const Case cases[] = {
        {"accept", "Z", "A"},
        {"left-menu", "A", "DPAD_LEFT"},
        {"back", "BACKSPACE", "B"},
        {"jump", "jump", "jump"}, // not a control: the label itself
    };
    for (auto& c : cases)
        EXPECT_EQ(KeyCapLabel::shown(c.label, true, keys), c.keyboard) << c.label;
    padDevice(5, true);
    // A second init gives the new pad to the existing player. From then on the same labels show
    // pad names, and "jump" still falls through unchanged.
    PlayerSettings::init();
    EXPECT_TRUE(keys.hasGamepad());
    for (auto& c : cases)
        EXPECT_EQ(KeyCapLabel::shown(c.label, true, keys), c.pad) << c.label;
}

} // namespace
