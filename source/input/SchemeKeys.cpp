/*
 * Builds the list of key bindings for a keyboard scheme. The scheme's kind picks one of three
 * tables, and Duo's flag decides between the two fixed ones; each table then gets the same menu
 * keys appended. The saved note keys enter only the Solo and Custom table, so rebinding them
 * leaves the other actions as they are.
 */
#include "source/input/SchemeKeys.h"

namespace {
// Key codes that are not the character code of a capital letter or a digit.
constexpr int32_t BACKSPACE = 8, ENTER = 13, ESCAPE = 27, SPACE = 32, LEFT = 37, UP = 38, RIGHT = 39,
                  DOWN = 40, PERIOD = 190, SLASH = 191, BACKSLASH = 220, RBRACKET = 221;

// Every scheme moves through menus the same way.
void addMenuKeys(std::vector<ControlCodes>& out) {
    // A character literal serves as the key code for letters and digits: 'A' is 65, the code of
    // the A key. Both Duo sets get these entries, so either duo player can move through menus with
    // the letters or the arrows.
    out.push_back({Control::LEFT_MENU, {'A', LEFT}});
    out.push_back({Control::RIGHT_MENU, {'D', RIGHT}});
    out.push_back({Control::UP_MENU, {'W', UP}});
    out.push_back({Control::DOWN_MENU, {'S', DOWN}});
}

std::vector<ControlCodes> solo(const NoteKeys& keys) {
    std::vector<ControlCodes> out{
        {Control::UP, keys.codes[NoteKeys::Up]},
        {Control::LEFT, keys.codes[NoteKeys::Left]},
        {Control::RIGHT, keys.codes[NoteKeys::Right]},
        {Control::DOWN, keys.codes[NoteKeys::Down]},
        {Control::RESET, {'R'}},
        {Control::ACCEPT, {'Z', SPACE, ENTER}},
        {Control::BACK, {BACKSPACE, ESCAPE}},
        {Control::PAUSE, {'P', ENTER, ESCAPE}},
        {Control::SECONDARY, {'E'}},
        {Control::TERTIARY, {'Q'}},
        {Control::LEFT_TAB, {'Q'}},
        {Control::RIGHT_TAB, {'E'}},
    };
    addMenuKeys(out);
    return out;
}

std::vector<ControlCodes> duoLetters() {
    std::vector<ControlCodes> out{
        {Control::UP, {'W', 'K'}},   {Control::LEFT, {'A', 'H'}}, {Control::RIGHT, {'D', 'L'}},
        {Control::DOWN, {'S', 'J'}}, {Control::RESET, {'R'}},     {Control::ACCEPT, {'G', 'Z'}},
        {Control::BACK, {'Q'}},      {Control::PAUSE, {'1'}},     {Control::SECONDARY, {'E'}},
        {Control::TERTIARY, {'T'}},
    };
    addMenuKeys(out);
    return out;
}

// Apart from the menu keys, no key here is also in duoLetters. Keep it so when adding one, or a
// single press would act for both players.
std::vector<ControlCodes> duoArrows() {
    std::vector<ControlCodes> out{
        {Control::UP, {UP, PERIOD}},     {Control::LEFT, {LEFT, 'X'}},    {Control::RIGHT, {RIGHT, SLASH}},
        {Control::DOWN, {DOWN, 'C'}},    {Control::RESET, {BACKSPACE}},   {Control::ACCEPT, {'O'}},
        {Control::BACK, {'P'}},          {Control::PAUSE, {ENTER}},       {Control::SECONDARY, {BACKSLASH}},
        {Control::TERTIARY, {RBRACKET}}, {Control::LEFT_TAB, {RBRACKET}}, {Control::RIGHT_TAB, {BACKSLASH}},
    };
    addMenuKeys(out);
    return out;
}
} // namespace

std::vector<ControlCodes> SchemeKeys::of(const KeyboardScheme& scheme, const NoteKeys& noteKeys) {
    switch (scheme.kind) {
    case KeyboardScheme::Kind::Solo:
    case KeyboardScheme::Kind::Custom:
        return solo(noteKeys);
    case KeyboardScheme::Kind::Duo:
        return scheme.flag ? duoLetters() : duoArrows();
    case KeyboardScheme::Kind::None:
        break;
    }
    // Reached for None: an empty list, without even the menu keys.
    return {};
}
