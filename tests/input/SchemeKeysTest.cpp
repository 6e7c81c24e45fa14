/*
 * Checks which keys SchemeKeys::of gives each control under each keyboard scheme. The codes are
 * turned into key names first, so the table reads like a key chart. Solo takes its four note
 * directions from the saved NoteKeys, while the Duo schemes use fixed keys. Order matters
 * throughout, because the lists are compared element by element.
 */
#include "source/input/SchemeKeys.h"
#include "engine/input/FlxKey.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Names = std::vector<std::string>;

// What a scheme binds, by control and by the engine's key names.
std::map<Control, Names> namesOf(const KeyboardScheme& scheme, const NoteKeys& keys) {
    std::map<Control, Names> out;
    // A control with an empty code list gets no entry here, since the map is touched once per
    // code. Reading it later with operator[] gives an empty list, which is what the CHEAT row
    // expects.
    for (auto& [control, codes] : SchemeKeys::of(scheme, keys))
        for (int32_t code : codes)
            out[control].push_back(FlxKey::toString(code).toString());
    return out;
}

TEST(SchemeKeys, EachSchemeBindsItsColumn) {
    // Left differs from the default on purpose: 37 and 65 must come out as LEFT, A under Solo and
    // leave both Duo columns untouched. LEFT_MENU is fixed and lists the same two keys the other
    // way round.
    const NoteKeys saved{{{{37, 65}, {70}, {74}, {75}}}};
    struct Row {
        Control control;
        Names solo, duoLetters, duoArrows;
    };
    const Row rows[] = {
        {Control::UP, {"J"}, {"W", "K"}, {"UP", "PERIOD"}},
        {Control::LEFT, {"LEFT", "A"}, {"A", "H"}, {"LEFT", "X"}},
        {Control::RIGHT, {"K"}, {"D", "L"}, {"RIGHT", "SLASH"}},
        {Control::DOWN, {"F"}, {"S", "J"}, {"DOWN", "C"}},
        {Control::RESET, {"R"}, {"R"}, {"BACKSPACE"}},
        {Control::ACCEPT, {"Z", "SPACE", "ENTER"}, {"G", "Z"}, {"O"}},
        {Control::BACK, {"BACKSPACE", "ESCAPE"}, {"Q"}, {"P"}},
        {Control::PAUSE, {"P", "ENTER", "ESCAPE"}, {"ONE"}, {"ENTER"}},
        {Control::CHEAT, {}, {}, {}},
        {Control::SECONDARY, {"E"}, {"E"}, {"BACKSLASH"}},
        {Control::TERTIARY, {"Q"}, {"T"}, {"RBRACKET"}},
        {Control::LEFT_MENU, {"A", "LEFT"}, {"A", "LEFT"}, {"A", "LEFT"}},
        {Control::RIGHT_MENU, {"D", "RIGHT"}, {"D", "RIGHT"}, {"D", "RIGHT"}},
        {Control::UP_MENU, {"W", "UP"}, {"W", "UP"}, {"W", "UP"}},
        {Control::DOWN_MENU, {"S", "DOWN"}, {"S", "DOWN"}, {"S", "DOWN"}},
        {Control::LEFT_TAB, {"Q"}, {}, {"RBRACKET"}},
        {Control::RIGHT_TAB, {"E"}, {}, {"BACKSLASH"}},
    };
    auto solo = namesOf(KeyboardScheme::Solo(false), saved);
    auto letters = namesOf(KeyboardScheme::Duo(true), saved);
    auto arrows = namesOf(KeyboardScheme::Duo(false), saved);
    // The flag makes no difference to Solo, and Custom binds the same keys as Solo.
    EXPECT_EQ(namesOf(KeyboardScheme::Solo(true), saved), solo);
    EXPECT_EQ(namesOf(KeyboardScheme::Custom(), saved), solo);
    for (auto& r : rows) {
        int i = int(r.control);
        EXPECT_EQ(solo[r.control], r.solo) << "Solo, control " << i;
        EXPECT_EQ(letters[r.control], r.duoLetters) << "Duo(true), control " << i;
        EXPECT_EQ(arrows[r.control], r.duoArrows) << "Duo(false), control " << i;
    }
    // This asks SchemeKeys::of directly, because namesOf would also return an empty map for
    // controls that are listed without keys.
    EXPECT_TRUE(SchemeKeys::of(KeyboardScheme::None(), saved).empty());
}

TEST(SchemeKeys, NoteKeysKeepTheirStoredOrder) {
    // The repeated 65 must appear twice, so codes are neither sorted nor merged. The empty down
    // list means no key at all, not a return to the default.
    const NoteKeys saved{{{{65, 37, 65}, {}, {74}, {75}}}};
    auto solo = namesOf(KeyboardScheme::Solo(false), saved);
    EXPECT_EQ(solo[Control::LEFT], (Names{"A", "LEFT", "A"}));
    EXPECT_TRUE(solo[Control::DOWN].empty());
}

} // namespace
