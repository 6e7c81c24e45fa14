/*
 * Plays the key-binding screen in a game without a window, one frame for each press. Enter opens a
 * waiting box for the selected line, the keys that follow are collected, and Enter or Escape
 * closes it again. The tests look at the texts, positions and dimming of the four lines, at the
 * screen's menu values and at the save file. The fixture resets PlayerSettings before and after
 * each test, because player 1 and its controls are shared static state.
 */
#include "source/menus/ControlsState.h"
#include "engine/core/FlxGame.h"
#include "engine/input/FlxMouse.h"
#include "runtime/Json.h"
#include "source/input/PlayerSettings.h"
#include "source/rules/LoadingState.h"
#include "source/widgets/Alphabet.h"
#include "tests/input/InputHarness.h"

namespace {

// Letter keys have no constant here: their code equals the capital letter's character, so tests
// pass 'A' for 65.
constexpr int32_t ENTER = 13, ESCAPE = 27, LEFT = 37, UP = 38, DOWN = 40, BACKSPACE = 8;

// The key-binding screen on a windowless game over the default content pack, played frame by frame.
struct ControlsStateTest : InputHarness {
    void SetUp() override {
        // The harness comes first and the settings are made anew before the screen is built, so
        // that it shows the default keys. The one step at the end runs the first frame, so tests
        // find the screen already filled.
        InputHarness::SetUp();
        PlayerSettings::reset();
        PlayerSettings::init();
        screen = rt::make<ControlsState>();
        game = rt::make<FlxGame>(1280, 720, rt::Value(screen));
        game->step(1.0 / 60);
    }
    void TearDown() override {
        // Undoes the set-up in reverse: the game goes before the screen it was running, and the
        // settings before the harness below them.
        game = nullptr;
        screen = nullptr;
        PlayerSettings::reset();
        InputHarness::TearDown();
    }
    // One frame in which these keys go down, after the previous frame's keys went up.
    void press(std::vector<int32_t> down) {
        // Old keys are released before new ones go down, so a key named in two presses running
        // counts as pressed anew. An empty list gives a frame in which keys are only released.
        for (int32_t k : held_)
            key(k, false);
        for (int32_t k : down)
            key(k, true);
        held_ = down;
        game->step(1.0 / 60);
    }
    // The result is dereferenced unchecked, so i must be the index of an existing line, 0 to 3 on
    // this screen.
    Alphabet& line(size_t i) const { return *screen->grpBind->memberAt<Alphabet>(i); }

    rt::Ref<ControlsState> screen;
    rt::Ref<FlxGame> game;
    std::vector<int32_t> held_;
};

TEST_F(ControlsStateTest, ScreenShowsTheFourDirectionsAndAHiddenWaitingBox) {
    EXPECT_TRUE(FlxG::mouse->get_visible());
    const char* texts[] = {"Left: D", "Down: F", "Up: J", "Right: K"};
    ASSERT_EQ(screen->grpBind->members.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(line(i).text, texts[i]);
        EXPECT_EQ(line(i).targetY, double(i));
        EXPECT_EQ(line(i).get_alpha(), 1) << "nothing is dimmed before the selection moves";
        EXPECT_TRUE(line(i).isBold);
    }
    // Background, lines, then the box over them.
    ASSERT_EQ(screen->members.size(), 3u);
    auto* bg = dynamic_cast<FlxSprite*>(screen->members[0]);
    ASSERT_NE(bg, nullptr);
    // The picture is wider than the 1280 screen. Centring it gives (1280 - 1536) / 2 = -128, the x
    // expected next.
    EXPECT_EQ(bg->width, 1536);
    EXPECT_EQ(bg->x, -128);
    EXPECT_EQ(screen->members[1], screen->grpBind.get());
    EXPECT_EQ(screen->members[2], screen->askToBind.get());

    auto& box = *screen->askToBind;
    EXPECT_FALSE(box.get_visible());
    auto* rect = box.group->memberAt<FlxSprite>(0);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->x, 500);
    EXPECT_EQ(rect->y, 80);
    EXPECT_EQ(rect->width, 640);
    EXPECT_EQ(rect->height, 360);
    EXPECT_EQ(screen->bindTxt->x, 560);
    EXPECT_EQ(screen->bindTxt->y, 100);
    EXPECT_EQ(screen->bindTxt->get_text(), "Waiting for input\n (press esc or enter to stop binding)");
}

TEST_F(ControlsStateTest, AcceptTwoKeysAndEnterRebindTheLineInTheSaveFile) {
    auto& p1 = *PlayerSettings::player1->controls;
    press({DOWN});
    press({ENTER});
    EXPECT_TRUE(screen->askToBind->get_visible());
    // Holds the index of the line being bound; it is -1 while none is.
    EXPECT_EQ(screen->menu.awaitingFor, 1);
    press({'A'});
    // While the box is open an arrow key is taken as a binding and does not move the selection.
    press({LEFT});
    EXPECT_EQ(line(1).text, "Down: F") << "the line changes when the binding ends";
    press({ENTER});
    EXPECT_FALSE(screen->askToBind->get_visible());
    EXPECT_FALSE(screen->menu.askingToBind);
    EXPECT_EQ(line(1).text, "Down: A,LEFT");
    EXPECT_EQ(line(1).targetY, 0);
    EXPECT_EQ(line(1).get_alpha(), 1);
    EXPECT_EQ(line(0).get_alpha(), 0.6);
    // The line that was bound holds 65 for A and 37 for the left arrow. The Enter that ended the
    // capture is not among them, and the other three directions keep their single keys.
    EXPECT_EQ(rt::stringifyJson(reloadedData()->get("keys"), false),
              R"({"left":[68],"down":[65,37],"up":[74],"right":[75]})");

    // Player 1 keeps the old keys until a state switch puts it back on the solo scheme.
    EXPECT_EQ(p1.getInputsFor(Control::DOWN, Device::Keys()), (std::vector<int32_t>{'F'}));
    LoadingState::loadAndSwitchState(new MusicBeatState());
    EXPECT_EQ(p1.getInputsFor(Control::DOWN, Device::Keys()), (std::vector<int32_t>{'A', LEFT}));
}

TEST_F(ControlsStateTest, EscapeEndsAnEmptyCaptureWithoutWritingOrLeaving) {
    press({ENTER});
    press({ESCAPE});
    EXPECT_FALSE(screen->askToBind->get_visible());
    // One more frame without keys, so that a switch away from the screen caused by Escape would
    // have happened before the state is checked.
    press({});
    EXPECT_EQ(game->state.get(), screen.get());
    EXPECT_FALSE(saveFileExists());
    EXPECT_EQ(line(0).text, "Left: D");
}

TEST_F(ControlsStateTest, MovingTheSelectionWrapsAndDimsTheOtherLines) {
    press({UP});
    EXPECT_EQ(screen->menu.curSelected, 3);
    const double targets[] = {-3, -2, -1, 0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(line(i).targetY, targets[i]);
        EXPECT_EQ(line(i).get_alpha(), i == 3 ? 1 : 0.6);
    }
    // Wraps the other way, from the last line back to the first.
    press({DOWN});
    EXPECT_EQ(screen->menu.curSelected, 0);
    // Two seconds of frames, since the lines move towards their targets gradually and are only
    // then close enough to compare.
    for (int i = 0; i < 120; ++i)
        game->step(1.0 / 60);
    // The selected line glides into the selected slot, the others below it.
    EXPECT_NEAR(line(0).x, 90, 1);
    EXPECT_NEAR(line(0).y, 720 * 0.48, 1);
    EXPECT_GT(line(1).y, line(0).y + 100);
}

TEST_F(ControlsStateTest, BackLeavesForTheOptionsScreen) {
    testing::internal::CaptureStdout();
    press({BACKSPACE});
    // Gives a switch requested in the previous frame time to take effect before the state is read.
    press({});
    std::string log = testing::internal::GetCapturedStdout();
    if (rt::Registry::findClass(ControlsState::optionsScreen)) {
        EXPECT_EQ(game->state->classInfo()->name, ControlsState::optionsScreen);
    } else {
        // Until the options screen exists the player stays here, told why in the log.
        EXPECT_EQ(game->state.get(), screen.get());
        EXPECT_NE(log.find(std::string("key-binding screen: no ") + ControlsState::optionsScreen +
                           " to switch to; staying here"),
                  std::string::npos)
            << log;
    }
}

TEST_F(ControlsStateTest, ScriptsReachTheFieldsByName) {
    auto* cls = rt::Registry::findClass("ControlsState");
    ASSERT_NE(cls, nullptr);
    // Scripts find these values on the screen itself, while the C++ tests above read them through
    // its menu. Starting at 2, a change of 1 gives 3, which is still in range and does not wrap.
    screen->setField("curSelected", rt::Value(2));
    screen->callMethod("changeSelection", {rt::Value(1)});
    EXPECT_EQ(screen->getField("curSelected").asInt(), 3);
    EXPECT_FALSE(screen->getField("askingToBind").asBool());
    EXPECT_EQ(screen->getField("awaitingFor").asInt(), -1);
    EXPECT_EQ(screen->getField("grpBind").as<FlxTypedGroup>(), screen->grpBind.get());
    // Scripts can also build the screen by name, so its class must be constructible without
    // arguments.
    EXPECT_TRUE(cls->createInstance({}));
}

} // namespace
