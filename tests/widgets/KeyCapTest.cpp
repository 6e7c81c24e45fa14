/*
 * Builds key caps, tooltips and number displays inside a test game and checks their text, sizes
 * and positions. A tooltip holds a key cap and places its own text from the cap's final width, so
 * the cap is tested first. Caps that show a binding read it from the static first player, which
 * the binding test sets up and clears again. Tooltips and number displays are also created by
 * name, which covers default arguments and field access.
 */
#include "WidgetGame.h"

#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxKey.h"
#include "source/input/PlayerSettings.h"

#include "source/widgets/NumberDisplay.h"
#include "source/widgets/Tooltip.h"

#include "runtime/Registry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct KeyCapTest : ::testing::Test {
    WidgetGame g;
};

TEST_F(KeyCapTest, CapFitsItsLabel) {
    // The fixture's cap picture is 80x64: 50 wide it stands 40 high.
    auto narrow = rt::make<BzlButton>(10, 20, Platform::Keyboard, "A", false);
    EXPECT_EQ(narrow->text->get_text(), "A");
    EXPECT_EQ(narrow->buttonImage->width, 50);
    EXPECT_EQ(narrow->buttonImage->height, 40);
    EXPECT_EQ(narrow->buttonImage->x, 10);
    EXPECT_EQ(narrow->text->x, 27);
    EXPECT_EQ(narrow->text->y, 27);
    EXPECT_EQ(narrow->text->get_size(), 16);
    EXPECT_EQ(narrow->text->get_borderSize(), 2);

    auto wide = rt::make<BzlButton>(0, 0, Platform::Xbox, "BACKSPACE", false);
    // Guards the checks that follow: the cap widens only for a label wider than 50 / 1.5 = 33.3,
    // so a narrower text would make them meaningless.
    ASSERT_GT(wide->text->width, 50 / 1.5);
    // Measured before the label's border thickens to 2.
    EXPECT_NEAR(wide->buttonImage->width, wide->text->width + 51, 3);
    EXPECT_EQ(wide->buttonImage->width, std::trunc(wide->buttonImage->width));
    // A widened cap is 50 high, not the 40 that the picture's proportions give a narrow one.
    EXPECT_EQ(wide->buttonImage->height, 50);
}

TEST_F(KeyCapTest, CapShowsTheFirstPlayersOwnBinding) {
    // Each call makes a new cap, so the text reflects the bindings at that moment.
    auto shown = [] {
        return rt::make<BzlButton>(0, 0, Platform::Keyboard, "left-tab", true)->text->get_text();
    };
    // Without a player there are no bindings to look up, and the label itself is shown.
    PlayerSettings::player1 = nullptr;
    EXPECT_EQ(shown(), "left-tab");

    // The scheme without keys leaves every control empty, so only the bindings made below count.
    PlayerSettings::player1 = rt::make<PlayerSettings>(0, KeyboardScheme::None());
    auto& controls = *PlayerSettings::player1->controls;
    controls.bindKeys(Control::LEFT_TAB, {FlxKey::fromString("Q"), FlxKey::fromString("E")});
    testing::internal::CaptureStdout();
    EXPECT_EQ(shown(), "Q");
    EXPECT_NE(testing::internal::GetCapturedStdout().find(": Q\n"), std::string::npos);

    // T is added and Q is taken away. E was second and now comes first, so E is what the cap
    // shows.
    controls.replaceBinding(Control::LEFT_TAB, Device::Keys(), FlxKey::fromString("T"),
                            FlxKey::fromString("Q"));
    EXPECT_EQ(shown(), "E");
    // Nothing bound: the keyboard has no name for input 0.
    EXPECT_EQ(rt::make<BzlButton>(0, 0, Platform::Keyboard, "accept", true)->text->get_text(), "");

    // A player on a pad sees the pad's button, whatever keys are bound.
    controls.gamepadsAdded.push_back(0);
    controls.bindButtons(Control::LEFT_TAB, 0, {FlxGamepadInputID::LEFT_SHOULDER});
    EXPECT_EQ(shown(), "LEFT_SHOULDER");

    auto tip = rt::make<Tooltip>(0, 0, "right-tab", "Next", Platform::Keyboard, true);
    EXPECT_EQ(tip->keycap->text->get_text(), "A"); // unbound on the pad: the first button's name
    // The player is static and would outlive this test, so it is cleared for the tests that run
    // after it.
    PlayerSettings::player1 = nullptr;
}

TEST_F(KeyCapTest, TooltipTextStartsRightOfTheCap) {
    auto plain = rt::make<Tooltip>(100, 30, "A", "Next page");
    EXPECT_EQ(plain->text->x, 100 + 50 + 10);
    EXPECT_EQ(plain->text->y, 30);
    EXPECT_EQ(plain->text->get_text(), "Next page");
    EXPECT_EQ(plain->keycap->text->get_text(), "A");

    auto wide = rt::make<Tooltip>(100, 30, "BACKSPACE", "Back");
    // The text follows the widened cap: its x is the cap's left edge plus the actual width plus
    // 10, not a fixed 60.
    EXPECT_EQ(wide->text->x, 100 + wide->keycap->buttonImage->width + 10);

    // An empty value stands in for the platform and the last argument is left out, yet the label
    // still comes through.
    auto byName = rt::Registry::findClass("Tooltip")->createInstance({0.0, 0.0, "A", "Hint", rt::Value()});
    EXPECT_EQ(dynamic_cast<Tooltip*>(byName.get())->keycap->text->get_text(), "A");
}

TEST_F(KeyCapTest, NumberDisplayShowsItsSteps) {
    auto n = rt::make<NumberDisplay>(0, 0, 5.0, 1.0, 0.0, 10.0);
    EXPECT_EQ(n->get_text(), "5");
    EXPECT_EQ(n->get_alignment(), "right");
    EXPECT_EQ(n->borderStyle(), FlxTextBorderStyle::OUTLINE);
    // The sixth step finds the value already at the upper bound, so it stays 10 and the count
    // stays at 5.
    for (int i = 0; i < 6; ++i)
        n->changeAmount(true);
    EXPECT_EQ(n->get_text(), "10");
    EXPECT_EQ(n->changedBy, 5);

    auto* cls = rt::Registry::findClass("NumberDisplay");
    ASSERT_NE(cls, nullptr);
    auto byName = cls->createInstance({0.0, 0.0, 2.5, 0.5});
    // The count made at construction runs from 0 in steps of 1, so 2.5 is cut to 2 even though the
    // step is 0.5.
    EXPECT_EQ(byName->getField("changedBy").asInt(), 2);
    EXPECT_TRUE(std::isinf(byName->getField("upperBound").asFloat()));
    byName->setField("lowerBound", 0.0);
    // The clamped value 0 is 2.5 below the start, which is five steps of 0.5 and gives -5.
    byName->setField("value", -3.0); // through set_value: clamped and counted
    EXPECT_EQ(byName->getField("value").asFloat(), 0);
    EXPECT_EQ(byName->getField("changedBy").asInt(), -5);
    EXPECT_EQ(dynamic_cast<NumberDisplay*>(byName.get())->get_text(), "0");
    byName->callMethod("changeAmount", {true});
    EXPECT_EQ(dynamic_cast<NumberDisplay*>(byName.get())->get_text(), "0.5");
}

} // namespace
