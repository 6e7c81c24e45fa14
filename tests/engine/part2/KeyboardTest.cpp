/*
 * Drives the keyboard with key and text events and checks key codes, per-frame states, the ordered
 * list of typed keys, and text listeners. Events sent between two frame() calls are gathered and
 * show up after the next one, so the tests check the state frame by frame. Key states answer
 * whether a key is down or has just changed, while typed() and get_textInput() keep what was
 * entered during the frame. Queries use the engine's integer codes, such as 74 for J, and not SDL
 * scancodes.
 */
#include "InputFixture.h"

#include "engine/input/FlxKey.h"
#include "engine/input/FlxKeyboard.h"
#include "runtime/IntMap.h"

namespace {

using Keyboard = InputFixture;

TEST(Key, CodesAndNamesBothWays) {
    // A row is checked four ways: name to code, code to name, the reflected map, and scancode to
    // code. CONTROL uses the right-hand key here, and another test reaches the same name from the
    // left-hand one.
    struct Case {
        const char* name;
        int32_t code;
        SDL_Scancode scancode;
    } cases[] = {
        {"D", 68, SDL_SCANCODE_D},
        {"ENTER", 13, SDL_SCANCODE_RETURN},
        {"ESCAPE", 27, SDL_SCANCODE_ESCAPE},
        {"LEFT", 37, SDL_SCANCODE_LEFT},
        {"PERIOD", 190, SDL_SCANCODE_PERIOD},
        {"SLASH", 191, SDL_SCANCODE_SLASH},
        {"ONE", 49, SDL_SCANCODE_1},
        {"ZERO", 48, SDL_SCANCODE_0},
        {"BACKSLASH", 220, SDL_SCANCODE_BACKSLASH},
        {"RBRACKET", 221, SDL_SCANCODE_RIGHTBRACKET},
        {"F5", 116, SDL_SCANCODE_F5},
        {"CONTROL", 17, SDL_SCANCODE_RCTRL},
        {"NUMPADNINE", 105, SDL_SCANCODE_KP_9},
    };
    auto* names = FlxKey::get_toStringMap().asIntMap();
    for (auto& c : cases) {
        EXPECT_EQ(FlxKey::fromString(c.name), c.code) << c.name;
        EXPECT_EQ(FlxKey::toString(c.code).asString(), c.name);
        EXPECT_EQ(names->get(c.code).asString(), c.name);
        EXPECT_EQ(FlxKey::fromScancode(c.scancode), c.code) << c.name;
    }
    // Lower case finds the same key. An unknown name gives NONE, whereas an unknown code gives
    // null.
    EXPECT_EQ(FlxKey::fromString("enter"), 13);
    EXPECT_EQ(FlxKey::fromString("NOPE"), FlxKey::NONE);
    EXPECT_TRUE(FlxKey::toString(4000).isNull());
    EXPECT_TRUE(names->get(4000).isNull());
}

TEST_F(Keyboard, PressHoldReleaseAcrossFrames) {
    auto& k = *FlxG::keys;
    struct Step {
        int event; // 1 down, -1 up, 0 none, 2 repeat
        bool pressed, justPressed, justReleased;
    } steps[] = {
        {1, true, true, false},   {0, true, false, false},  {2, true, false, false},
        {-1, false, false, true}, {0, false, false, false},
    };
    int i = 0;
    for (auto& s : steps) {
        // Both 1 and 2 are greater than 0, so a repeat goes out as a key-down with the repeat flag
        // set. It must not bring JUST_PRESSED back.
        if (s.event) key(SDL_SCANCODE_J, s.event > 0, s.event == 2);
        frame();
        EXPECT_EQ(k.checkStatus(74, FlxInputState::PRESSED), s.pressed) << "step " << i;
        EXPECT_EQ(k.checkStatus(74, FlxInputState::JUST_PRESSED), s.justPressed) << "step " << i;
        EXPECT_EQ(k.checkStatus(74, FlxInputState::JUST_RELEASED), s.justReleased) << "step " << i;
        ++i;
    }
}

// A press and release inside one frame are spread over two: the first shows JUST_PRESSED, the next
// JUST_RELEASED, and only the third plain RELEASED. Applying the release at once would hide the
// tap from game code that polls once a frame.
TEST_F(Keyboard, TapWithinOneFrameIsStillSeen) {
    auto& k = *FlxG::keys;
    key(SDL_SCANCODE_F, true);
    key(SDL_SCANCODE_F, false);
    frame();
    EXPECT_TRUE(k.checkStatus(70, FlxInputState::JUST_PRESSED));
    frame();
    EXPECT_TRUE(k.checkStatus(70, FlxInputState::JUST_RELEASED));
    EXPECT_FALSE(k.checkStatus(70, FlxInputState::PRESSED));
    frame();
    EXPECT_TRUE(k.checkStatus(70, FlxInputState::RELEASED));
    EXPECT_FALSE(k.checkStatus(70, FlxInputState::JUST_RELEASED));
}

// A new press wins over a release in the same frame, and a release left over is shown one frame
// later. With "dud" then "udu", both frames contain a fresh press and show JUST_PRESSED; the last
// u appears as JUST_RELEASED in the empty third frame.
TEST_F(Keyboard, EveryPressBetweenTwoFramesIsSeen) {
    // Events between frames, as letters: d down, u up; each frame shows what the one before it got.
    struct Case {
        std::vector<const char*> frames;
        std::vector<int32_t> seen;
    } cases[] = {
        {{"du", "", ""},
         {FlxInputState::JUST_PRESSED, FlxInputState::JUST_RELEASED, FlxInputState::RELEASED}},
        // Three quick taps over two frames: each frame holds a press of its own.
        {{"dud", "udu", ""},
         {FlxInputState::JUST_PRESSED, FlxInputState::JUST_PRESSED, FlxInputState::JUST_RELEASED}},
        {{"d", "ud", ""}, {FlxInputState::JUST_PRESSED, FlxInputState::JUST_PRESSED, FlxInputState::PRESSED}},
        // A second down while held (a stick past its threshold) is no new press.
        {{"d", "d", "u"},
         {FlxInputState::JUST_PRESSED, FlxInputState::PRESSED, FlxInputState::JUST_RELEASED}},
        {{"u", "uu"}, {FlxInputState::RELEASED, FlxInputState::RELEASED}},
    };
    for (const auto& c : cases) {
        // The cases share one key, and the one with "ud" ends with it held. Without the reset, the
        // first d of the next case would be no new press.
        FlxG::keys->reset();
        std::string story;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            for (const char* e = c.frames[i]; *e; ++e)
                key(SDL_SCANCODE_DOWN, *e == 'd');
            frame();
            story += std::string(c.frames[i]) + "|";
            // Code 40 is the down arrow, the key sent above. The story, such as "dud|udu|", shows
            // in a failure which events led up to it.
            EXPECT_TRUE(FlxG::keys->checkStatus(40, c.seen[i])) << story;
            // Checking both edges makes sure that a frame reporting one of them does not report
            // the other too.
            for (int32_t just : {FlxInputState::JUST_PRESSED, FlxInputState::JUST_RELEASED})
                EXPECT_EQ(FlxG::keys->checkStatus(40, just), c.seen[i] == just) << story;
        }
    }
}

// The key state can show one press per frame, so three quick backspaces would delete one letter.
// The typed list keeps them all, and holds keys and text together so that a field can apply them
// in the order they came.
TEST_F(Keyboard, TypedKeysKeepEveryPressAndTextInOrder) {
    for (int i = 0; i < 3; ++i) {
        key(SDL_SCANCODE_BACKSPACE, true);
        key(SDL_SCANCODE_BACKSPACE, true, true); // a platform repeat: the field times its own
        key(SDL_SCANCODE_BACKSPACE, false);
    }
    text("ab");
    key(SDL_SCANCODE_LEFT, true);
    text("c");
    frame();
    // An entry without text is a key press and is written as its name in brackets; otherwise the
    // text itself is added.
    std::string seen;
    for (const TypedKey& t : FlxG::keys->typed())
        seen += t.text.empty() ? "[" + FlxKey::toString(t.key).asString() + "]" : t.text;
    EXPECT_EQ(seen, "[BACKSPACE][BACKSPACE][BACKSPACE]ab[LEFT]c");
    // Only the text is joined here, so the LEFT between "ab" and "c" leaves no trace.
    EXPECT_EQ(FlxG::keys->get_textInput(), "abc");
    frame();
    EXPECT_TRUE(FlxG::keys->typed().empty());
}

TEST_F(Keyboard, ByNameFirstAndAny) {
    key(SDL_SCANCODE_LCTRL, true);
    key(SDL_SCANCODE_RETURN, true);
    frame();
    auto& k = *FlxG::keys;
    EXPECT_TRUE(k.pressed->getField("CONTROL").truthy());
    EXPECT_TRUE(k.justPressed->getField("ENTER").truthy());
    EXPECT_FALSE(k.justPressed->getField("ESCAPE").truthy());
    EXPECT_TRUE(k.justPressed->getField("ANY").truthy());
    // Control (17) went down before enter (13), yet 13 is returned, so the result does not follow
    // the order of the presses.
    EXPECT_EQ(k.firstJustPressed(), 13);
    EXPECT_TRUE(k.anyJustPressed({27, 13}));
    EXPECT_FALSE(k.anyJustPressed({27, 8}));
    frame();
    // One frame later both keys are still held but no longer new, so the just-pressed query is
    // empty while firstPressed() still finds 13.
    EXPECT_EQ(k.firstJustPressed(), FlxKey::NONE);
    EXPECT_EQ(k.firstPressed(), 13);
    // Reflection reaches the lists the way scripts do.
    EXPECT_TRUE(rt::Value(FlxG::keys).get("pressed").get("ENTER").truthy());
}

TEST_F(Keyboard, TextInputReachesListenersAndLastsOneFrame) {
    std::string got;
    auto listener = rt::Value(rt::makeFunction("t", [&](const rt::Args& a) {
        got += a[0].asString();
        return rt::Value();
    }));
    FlxG::keys->addTextListener(listener);
    FlxG::keys->addTextListener(listener); // once only
    text("h");
    text("é");
    frame();
    // Had the second registration counted, each text would have arrived twice and given "hhéé".
    EXPECT_EQ(got, "hé");
    EXPECT_EQ(FlxG::keys->get_textInput(), "hé");
    frame();
    EXPECT_EQ(FlxG::keys->get_textInput(), "");
    FlxG::keys->removeTextListener(listener);
    text("x");
    EXPECT_EQ(got, "hé");
    FlxG::keys->addTextListener(listener);
    FlxG::onStateSwitch(); // the listening fields go with their state
    text("y");
    EXPECT_EQ(got, "hé");
}

} // namespace
