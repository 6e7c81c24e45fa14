#include "../part1/HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/FlxUINumericStepper.h"
#include "engine/ui/FlxUITabMenu.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "runtime/Utf8.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Text as the platform hands it over, in one event.
void typed(const std::string& bytes) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    bytes.copy(e.text.text, std::min(bytes.size(), sizeof e.text.text - 1));
    FlxG::handleEvent(e);
}

struct Fixture {
    rt::Ref<FlxState> state = rt::make<FlxState>();
    HeadlessGame game{state.get()};
    rt::Ref<FlxUIInputText> field = rt::make<FlxUIInputText>(10, 10, 70, "", 8);
    Fixture() {
        state->add(field.get());
        field->set_hasFocus(true);
    }
};

size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(InputTextTest, BrokenUtf8FromThePlatformIsReplacedNeverCut) {
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"abc", "abc"},
        {"n\xC3\xA9", "n\xC3\xA9"}, // é whole
        {"a\xC3", "a" + bad},       // a sequence cut at the end
        {"\xFF"
         "b",
         bad + "b"},                              // a byte that leads nothing
        {"\x80x", bad + "x"},                     // a stray continuation byte
        {"\xC0\xAF", bad + bad},                  // an overlong slash
        {"\xED\xA0\x80", bad + bad + bad},        // a surrogate
        {"\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5"}, // a four-byte letter
    };
    for (const auto& c : cases) {
        Fixture f;
        typed(c.bytes);
        f.game.step();
        EXPECT_EQ(f.field->get_text(), c.text) << c.bytes;
        // A cursor put inside a letter's bytes steps back to its start.
        std::string text = f.field->get_text();
        f.field->set_caretIndex(int32_t(text.size()) - 1);
        std::string before = text.substr(0, size_t(f.field->get_caretIndex()));
        EXPECT_EQ(rt::validUtf8(before), before) << c.bytes;
    }
}

TEST(InputTextTest, LongTextStaysWholeAndScrollsToTheCursor) {
    Fixture f;
    std::string lots;
    for (int i = 0; i < 2000; ++i)
        lots += "word" + std::to_string(i) + " ";
    f.field->set_text(lots);
    EXPECT_EQ(f.field->get_text(), lots);
    EXPECT_EQ(f.field->get_caretIndex(), int32_t(lots.size()));
    f.game.step();
    typed("!");
    f.game.step();
    EXPECT_EQ(f.field->get_text(), lots + "!");
    EXPECT_EQ(f.field->get_caretIndex(), int32_t(lots.size() + 1));
    // What shows is the end of the text and fits the field.
    auto& label = *f.field->group->memberAt<FlxText>(1);
    EXPECT_LE(label.width, f.field->get_fieldWidth());
    EXPECT_EQ(lots.substr(lots.size() - (label.get_text().size() - 1)) + "!", label.get_text());
    f.field->set_caretIndex(0);
    EXPECT_EQ(lots.substr(0, label.get_text().size()), label.get_text());
}

TEST(NumericStepperTest, BadSettingsLogOnceAndKeepADefinedValue) {
    rt::Ref<FlxState> state = rt::make<FlxState>();
    HeadlessGame game(state.get());
    const double nan = std::nan(""), inf = INFINITY;
    struct Case {
        double step, value, min, max;
        double expected;
        const char* log;
    } cases[] = {
        {1, 50, 10, 5, 10, "min 10 is above max 5; it holds min"},
        {1, nan, 0, 10, 0, "value NaN ignored"},
        {1, inf, 0, 10, 10, "value Infinity taken as its bound"},
        {1, -inf, 0, 10, 0, "value -Infinity taken as its bound"},
        {nan, 3, 0, 10, 3, "step NaN ignored; it stays 1"},
        {1, 3, nan, 10, 3, "min NaN ignored; it stays -999"},
        {1, 3, 0, inf, 3, "max Infinity ignored; it stays 999"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        auto s = rt::make<FlxUINumericStepper>(5, 6, c.step, c.value, c.min, c.max, 0);
        s->set_value(c.value); // again: logged once
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(s->get_value(), c.expected) << c.log;
        EXPECT_EQ(countOf(out, c.log), 1u) << out;
        EXPECT_NE(out.find("FlxUINumericStepper at (5, 6)"), std::string::npos) << out;
    }
    auto named = rt::make<FlxUINumericStepper>(0, 0, 1, 0, 0, 10, -3);
    named->name = "song_bpm";
    EXPECT_EQ(named->get_decimals(), 0);
    testing::internal::CaptureStdout();
    named->set_value(nan);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FlxUINumericStepper \"song_bpm\""),
              std::string::npos);
}

TEST(TabMenuTest, DuplicateAndUnknownTabsAreLoggedAndChangeNothing) {
    rt::Ref<FlxState> state = rt::make<FlxState>();
    HeadlessGame game(state.get());
    auto tabs = rt::make<rt::Array>();
    for (const char* name : {"b", "a", "b"})
        tabs->items().push_back(
            rt::Value(rt::Record::of({{"name", std::string(name)}, {"label", std::string(name) + "!"}})));
    testing::internal::CaptureStdout();
    auto menu = rt::make<FlxUITabMenu>(rt::Value(), rt::Value(tabs), false);
    menu->set_selected_tab(2);
    menu->set_selected_tab(-1);
    menu->set_selected_tab_id("c");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(menu->get_numTabs(), 2);
    EXPECT_EQ(menu->get_selected_tab_id(), "a");
    EXPECT_EQ(menu->getTab("b")->get_text(), "b!");
    for (const char* line :
         {"a second tab named \"b\" is left out", "no tab 2 of 2", "no tab -1 of 2", "no tab named \"c\""})
        EXPECT_EQ(countOf(out, line), 1u) << line << " in " << out;
    menu->set_selected_tab_id("b");
    EXPECT_EQ(menu->get_selected_tab(), 1);
}
