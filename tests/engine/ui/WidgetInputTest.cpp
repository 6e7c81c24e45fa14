/*
 * Drives a text field, a tab menu and a numeric stepper with hand-built SDL events and checks what
 * they hold afterwards. The helpers pass events to FlxG::handleEvent, and HeadlessGame::step then
 * runs the frames in which the widgets act on them, so an input test sends first, steps next and
 * checks last. Keyboard focus is shared state read through FlxUIInputText::get_focus, and typing
 * reaches a field only while it has that focus. The tests of bad settings and bad tabs also
 * capture standard output and count the log lines.
 */
#include "../part1/HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/ui/FlxUI.h"
#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/FlxUINumericStepper.h"
#include "engine/ui/FlxUITabMenu.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "runtime/Utf8.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Text as the platform hands it over, in one event.
void typed(const std::string& bytes) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event was zeroed and one byte is held back, so the text always ends in NUL. Input longer
    // than the SDL buffer is cut here without notice, so long text has to go through set_text
    // instead.
    bytes.copy(e.text.text, std::min(bytes.size(), sizeof e.text.text - 1));
    FlxG::handleEvent(e);
}

void keyEvent(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    FlxG::handleEvent(e);
}

// SDL keeps motion and button coordinates in different members of one union, so only the member
// that belongs to the type is filled. A type other than motion counts as the left button, and
// fractions of a pixel are dropped.
void mouseAt(double x, double y, int type) {
    SDL_Event e{};
    e.type = uint32_t(type);
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = int32_t(x);
        e.motion.y = int32_t(y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int32_t(x);
        e.button.y = int32_t(y);
    }
    FlxG::handleEvent(e);
}

// A focused, empty field in a running state. Member order matters: the game is built from the
// state's pointer, so the state must come first, and it is destroyed last.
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
    // Searching on from at + 1 counts overlapping matches too: "aa" is found twice in "aaa". A
    // test that expects 1 therefore fails on any repeat.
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
    // A new fixture for each case keeps text, cursor and focus from carrying over.
    for (const auto& c : cases) {
        Fixture f;
        typed(c.bytes);
        f.game.step();
        EXPECT_EQ(f.field->get_text(), c.text) << c.bytes;
        // A cursor put inside a letter's bytes steps back to its start.
        std::string text = f.field->get_text();
        // One byte before the end falls inside the last letter when that letter has several bytes.
        // For "n\xC3\xA9" the size is 3 and the index asked for is 2, between the two bytes of é;
        // the cursor must settle at 1, leaving "n" before it. Were it left at 2, the part before
        // it would end in a lone lead byte and validUtf8 would change it.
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
    // Setting the text moves the cursor to its end, which is why the "!" typed below is appended.
    EXPECT_EQ(f.field->get_caretIndex(), int32_t(lots.size()));
    f.game.step();
    typed("!");
    f.game.step();
    EXPECT_EQ(f.field->get_text(), lots + "!");
    EXPECT_EQ(f.field->get_caretIndex(), int32_t(lots.size() + 1));
    // What shows is the end of the text and fits the field.
    auto& label = *f.field->group->memberAt<FlxText>(1);
    EXPECT_LE(label.width, f.field->get_fieldWidth());
    // The label shows only a tail of the text. Taking one from its length leaves the part before
    // the "!", which must equal the same number of bytes at the end of lots.
    EXPECT_EQ(lots.substr(lots.size() - (label.get_text().size() - 1)) + "!", label.get_text());
    // No frame is stepped after this, so moving the cursor must itself scroll the label back to
    // the start.
    f.field->set_caretIndex(0);
    EXPECT_EQ(lots.substr(0, label.get_text().size()), label.get_text());
}

TEST(InputTextTest, EveryKeyEventOfAFrameIsTakenInOrder) {
    // Key presses and text sent between two frames, as a fast typist or a scripted run sends them:
    // letters are text, [B] Backspace, [D] Delete, [L] [R] the arrows, [H] Home.
    struct Case {
        // For "[L][L][B]Z" the cursor goes from 8 to 6, Backspace removes f and leaves it at 5,
        // and Z goes in there, giving "abcdeZgh" with the cursor at 6. Handling all text before
        // all keys, or merging repeated presses, would give another result.
        const char* events;
        const char* text;
        int32_t caret;
    } cases[] = {
        {"[B][B][B][B][B][B][B][B]", "", 0}, {"[B][B][B]xy", "abcdexy", 7},   {"[L][L][B]Z", "abcdeZgh", 6},
        {"[H][D][D][R]!", "c!defgh", 2},     {"[B]1[B]2[B]3", "abcdefg3", 8},
    };
    const std::map<char, SDL_Scancode> keys = {{'B', SDL_SCANCODE_BACKSPACE},
                                               {'D', SDL_SCANCODE_DELETE},
                                               {'L', SDL_SCANCODE_LEFT},
                                               {'R', SDL_SCANCODE_RIGHT},
                                               {'H', SDL_SCANCODE_HOME}};
    for (const auto& c : cases) {
        Fixture f;
        f.field->set_text("abcdefgh");
        f.game.step();
        for (const char* e = c.events; *e; ++e) {
            if (*e == '[') {
                keyEvent(keys.at(e[1]), true);
                keyEvent(keys.at(e[1]), false);
                // Skips the letter, and the loop's own increment then passes the closing bracket.
                // A letter not listed in keys makes at() throw.
                e += 2;
            } else {
                typed(std::string(1, *e));
            }
        }
        f.game.step();
        EXPECT_EQ(f.field->get_text(), c.text) << c.events;
        EXPECT_EQ(f.field->get_caretIndex(), c.caret) << c.events;
        f.game.step(); // the frame after takes nothing again
        EXPECT_EQ(f.field->get_text(), c.text) << c.events;
    }
}

TEST(InputTextTest, AHeldKeyRepeatsAfterADelay) {
    Fixture f;
    f.field->set_text("abcdefghijklmnopqrstuvwxyz");
    f.game.step();
    // Only one key-down is sent, with no repeat events from the platform, so the further deletions
    // must come from the field's own timing over the frames.
    keyEvent(SDL_SCANCODE_BACKSPACE, true);
    f.game.step(20); // a third of a second: the press alone
    EXPECT_EQ(f.field->get_text().size(), 25u);
    f.game.step(20); // past the half-second delay it repeats every frame or so
    // The press alone leaves 25 letters. Fewer than 23 means at least two repeats, without tying
    // the test to an exact rate.
    EXPECT_LT(f.field->get_text().size(), 23u);
    keyEvent(SDL_SCANCODE_BACKSPACE, false);
    f.game.step();
    // Measured after the frame that follows the release, so the 40 frames below, longer than the
    // repeat delay, must remove nothing more.
    size_t left = f.field->get_text().size();
    f.game.step(40);
    EXPECT_EQ(f.field->get_text().size(), left);
}

TEST(TabMenuTest, ClosingATabTakesTheFocusFromItsField) {
    rt::Ref<FlxState> state = rt::make<FlxState>();
    HeadlessGame game(state.get());
    auto tabs = rt::make<rt::Array>();
    for (const char* name : {"a", "b"})
        tabs->items().push_back(rt::Value(rt::Record::of({{"name", std::string(name)}})));
    auto menu = rt::make<FlxUITabMenu>(rt::Value(), rt::Value(tabs), false);
    auto group = rt::make<FlxUI>(rt::Value(), menu.get());
    // The group belongs to the tab whose name it carries, so it is named before addGroup.
    group->name = "a";
    auto field = rt::make<FlxUIInputText>(10, 10, 70, "kept", 8);
    group->add(field.get());
    menu->addGroup(group.get());
    state->add(menu.get());
    field->set_hasFocus(true);
    game.step();
    // The focus is checked before another frame runs: switching tabs must drop it within this
    // call. The text and key sent afterwards then have no field to change.
    menu->set_selected_tab_id("b");
    // Screens leave their keys to a focused field: a hidden one holding the focus would keep them dead.
    EXPECT_EQ(FlxUIInputText::get_focus(), nullptr);
    typed("x");
    keyEvent(SDL_SCANCODE_BACKSPACE, true);
    keyEvent(SDL_SCANCODE_BACKSPACE, false);
    game.step();
    EXPECT_EQ(field->get_text(), "kept");
}

TEST(NumericStepperTest, ClickedTenthsStayOnTheirDecimals) {
    rt::Ref<FlxState> state = rt::make<FlxState>();
    HeadlessGame game(state.get());
    struct Case {
        double step, start;
        int clicks; // + above 0, - below
        int32_t decimals;
        double expected;
    } cases[] = {
        {0.1, 0, 13, 1, 1.3},   {0.1, 1, -7, 1, 0.3}, {0.1, 0.2, 1, 1, 0.3}, {0.01, 0, 7, 2, 0.07},
        {0.05, 0, 21, 2, 1.05}, {0.1, 0, 30, 1, 3},   {1, 2, 3, 0, 5},       {0.25, 0, 3, 2, 0.75},
    };
    for (const auto& c : cases) {
        auto s = rt::make<FlxUINumericStepper>(100, 100, c.step, c.start, -999, 999, c.decimals);
        state->add(s.get());
        // The + button stands right of the number box, the − button right of it.
        double buttonX = c.clicks > 0 ? 100 + 56 + 9 : 100 + 56 + 18 + 9;
        for (int i = 0; i < std::abs(c.clicks); ++i) {
            mouseAt(buttonX, 109, SDL_MOUSEMOTION);
            mouseAt(buttonX, 109, SDL_MOUSEBUTTONDOWN);
            // Press and release fall in separate frames, so the stepper sees the button held for
            // one frame and then let go, and each round makes one click.
            game.step();
            mouseAt(buttonX, 109, SDL_MOUSEBUTTONUP);
            game.step();
        }
        // Exactly the number written with those decimals, not 1.3000000000000003.
        EXPECT_EQ(s->get_value(), c.expected) << c.step << " x " << c.clicks;
        // Every case puts its stepper in the same place, so the old one must go before the next
        // case clicks there.
        state->remove(s.get(), true);
    }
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
        // NaN equals nothing, itself included, so this check also proves that no NaN was stored.
        // With min 10 above max 5, the value 50 ends at 10.
        EXPECT_EQ(s->get_value(), c.expected) << c.log;
        EXPECT_EQ(countOf(out, c.log), 1u) << out;
        EXPECT_NE(out.find("FlxUINumericStepper at (5, 6)"), std::string::npos) << out;
    }
    auto named = rt::make<FlxUINumericStepper>(0, 0, 1, 0, 0, 10, -3);
    named->name = "song_bpm";
    // A negative number of decimals is taken as 0.
    EXPECT_EQ(named->get_decimals(), 0);
    testing::internal::CaptureStdout();
    // Once the stepper has a name, the log identifies it by that name instead of its position.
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
    // Two tabs remain after the repeated "b" is dropped, so 0 and 1 are the valid indices and 2 is
    // the first one past the end.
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
    // Indices do not follow the order of the list: from b, a, b the tab a is selected at first,
    // and b has index 1.
    EXPECT_EQ(menu->get_selected_tab(), 1);
}
