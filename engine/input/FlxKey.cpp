/*
 * Translates between key names, key codes and SDL scancodes. A single name table, built on first
 * use, feeds both lookups, both script maps and the reflected constants, so a key added there
 * appears in all of them. The scancode switch is separate and has to be kept in step with the
 * table by hand.
 */
#include "engine/input/FlxKey.h"

#include "runtime/IntMap.h"
#include "runtime/StringMap.h"

#include <cctype>
#include <unordered_map>
#include <vector>

namespace {

struct Named {
    std::string name;
    int32_t code;
};

// Each code appears once, which the reverse lookup relies on, and names are upper case, which
// fromString() relies on.
const std::vector<Named>& names() {
    static const std::vector<Named> table = [] {
        std::vector<Named> t = {{"ANY", -2}, {"NONE", -1}};
        // A letter's code is its upper-case ASCII value, so D is 68.
        for (char c = 'A'; c <= 'Z'; ++c)
            t.push_back({std::string(1, c), int32_t(c)});
        const char* digits[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
        // Digits go by their English word: SEVEN is 48 + 7 = 55.
        for (int i = 0; i < 10; ++i)
            t.push_back({digits[i], 48 + i});
        // MENU, 302, is the highest code and equals FlxKey::MAX_CODE. The keyboard sizes its
        // arrays by that constant, so a higher code here needs it raised too.
        std::vector<Named> rest = {
            {"PAGEUP", 33},       {"PAGEDOWN", 34},    {"HOME", 36},          {"END", 35},
            {"INSERT", 45},       {"ESCAPE", 27},      {"MINUS", 189},        {"PLUS", 187},
            {"DELETE", 46},       {"BACKSPACE", 8},    {"LBRACKET", 219},     {"RBRACKET", 221},
            {"BACKSLASH", 220},   {"CAPSLOCK", 20},    {"SCROLL_LOCK", 145},  {"NUMLOCK", 144},
            {"SEMICOLON", 186},   {"QUOTE", 222},      {"ENTER", 13},         {"SHIFT", 16},
            {"COMMA", 188},       {"PERIOD", 190},     {"SLASH", 191},        {"GRAVEACCENT", 192},
            {"CONTROL", 17},      {"ALT", 18},         {"SPACE", 32},         {"UP", 38},
            {"DOWN", 40},         {"LEFT", 37},        {"RIGHT", 39},         {"TAB", 9},
            {"WINDOWS", 15},      {"MENU", 302},       {"PRINTSCREEN", 301},  {"BREAK", 19},
            {"NUMPADMINUS", 109}, {"NUMPADPLUS", 107}, {"NUMPADPERIOD", 110}, {"NUMPADMULTIPLY", 106},
            {"NUMPADSLASH", 111},
        };
        t.insert(t.end(), rest.begin(), rest.end());
        // Counts from 1, so F1 is 112 and F12 is 123; 111 itself is NUMPADSLASH.
        for (int i = 1; i <= 12; ++i)
            t.push_back({"F" + std::to_string(i), 111 + i});
        const char* pad[] = {"NUMPADZERO", "NUMPADONE", "NUMPADTWO",   "NUMPADTHREE", "NUMPADFOUR",
                             "NUMPADFIVE", "NUMPADSIX", "NUMPADSEVEN", "NUMPADEIGHT", "NUMPADNINE"};
        // NUMPADZERO is 96 and NUMPADNINE 105, just below the keypad operators.
        for (int i = 0; i < 10; ++i)
            t.push_back({pad[i], 96 + i});
        return t;
    }();
    return table;
}

std::string upper(std::string s) {
    // toupper() is undefined for negative values other than EOF, and bytes of non-ASCII text can
    // be negative as plain char, hence the cast.
    for (auto& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// "enter" becomes "ENTER" and gives 13. An unknown name and the name "none" both give NONE, so the
// result can't tell them apart.
int32_t FlxKey::fromString(const std::string& name) {
    static const auto byName = [] {
        std::unordered_map<std::string, int32_t> m;
        for (auto& n : names())
            m.emplace(n.name, n.code);
        return m;
    }();
    auto it = byName.find(upper(name));
    return it == byName.end() ? NONE : it->second;
}

rt::Value FlxKey::toString(int32_t code) {
    for (auto& n : names())
        if (n.code == code) return rt::Value(n.name);
    return rt::Value();
}

// Built on the first call and shared by later ones. The extra retain is never released, so the map
// outlives the values handed out.
rt::Value FlxKey::get_toStringMap() {
    static rt::IntMap* map = [] {
        auto* m = new rt::IntMap();
        m->retain();
        for (auto& n : names())
            m->set(n.code, rt::Value(n.name));
        return m;
    }();
    return rt::Value(map);
}

// Shared and retained like the map above. Its keys are the upper-case names as they stand, without
// the case folding of fromString().
rt::Value FlxKey::get_fromStringMap() {
    static rt::StringMap* map = [] {
        auto* m = new rt::StringMap();
        m->retain();
        for (auto& n : names())
            m->set(n.name, rt::Value(n.code));
        return m;
    }();
    return rt::Value(map);
}

// SDL numbers each of these four runs without gaps, so an offset is enough: the D scancode is 3
// past A and gives 68. Zero follows nine in SDL's order, on the main row and the keypad alike, so
// both zeros have their own case below.
int32_t FlxKey::fromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
    case SDL_SCANCODE_0:
        return 48;
    case SDL_SCANCODE_KP_0:
        return 96;
    // Both Enter keys share one code, and with it one key state.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return 13;
    case SDL_SCANCODE_ESCAPE:
        return 27;
    case SDL_SCANCODE_BACKSPACE:
        return 8;
    case SDL_SCANCODE_TAB:
        return 9;
    case SDL_SCANCODE_SPACE:
        return 32;
    case SDL_SCANCODE_MINUS:
        return 189;
    // The equals key carries the code named PLUS.
    case SDL_SCANCODE_EQUALS:
        return 187;
    case SDL_SCANCODE_LEFTBRACKET:
        return 219;
    case SDL_SCANCODE_RIGHTBRACKET:
        return 221;
    case SDL_SCANCODE_BACKSLASH:
        return 220;
    case SDL_SCANCODE_SEMICOLON:
        return 186;
    case SDL_SCANCODE_APOSTROPHE:
        return 222;
    case SDL_SCANCODE_GRAVE:
        return 192;
    case SDL_SCANCODE_COMMA:
        return 188;
    case SDL_SCANCODE_PERIOD:
        return 190;
    case SDL_SCANCODE_SLASH:
        return 191;
    case SDL_SCANCODE_CAPSLOCK:
        return 20;
    case SDL_SCANCODE_PRINTSCREEN:
        return 301;
    case SDL_SCANCODE_SCROLLLOCK:
        return 145;
    // The Pause key carries the code named BREAK.
    case SDL_SCANCODE_PAUSE:
        return 19;
    case SDL_SCANCODE_INSERT:
        return 45;
    case SDL_SCANCODE_HOME:
        return 36;
    case SDL_SCANCODE_PAGEUP:
        return 33;
    case SDL_SCANCODE_DELETE:
        return 46;
    case SDL_SCANCODE_END:
        return 35;
    case SDL_SCANCODE_PAGEDOWN:
        return 34;
    case SDL_SCANCODE_RIGHT:
        return 39;
    case SDL_SCANCODE_LEFT:
        return 37;
    case SDL_SCANCODE_DOWN:
        return 40;
    case SDL_SCANCODE_UP:
        return 38;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return 144;
    case SDL_SCANCODE_KP_DIVIDE:
        return 111;
    case SDL_SCANCODE_KP_MULTIPLY:
        return 106;
    case SDL_SCANCODE_KP_MINUS:
        return 109;
    case SDL_SCANCODE_KP_PLUS:
        return 107;
    case SDL_SCANCODE_KP_PERIOD:
        return 110;
    // Left and right modifiers share a code from here on, so later code can't tell the sides
    // apart.
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return 17;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return 16;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return 18;
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
        return 15;
    case SDL_SCANCODE_APPLICATION:
        return 302;
    // The keyboard drops events for such keys, since NONE is no index into its arrays.
    default:
        return NONE;
    }
}

RT_REFLECT(FlxKey, "FlxKey", "flixel.input.keyboard.FlxKey") {
    static std::vector<int32_t> codes;
    // The bindings take the address of each element, so the vector must not reallocate while it
    // fills; it is static so that the addresses stay valid afterwards.
    codes.reserve(names().size());
    for (auto& n : names()) {
        codes.push_back(n.code);
        b.staticField(n.name, static_cast<const int32_t*>(&codes.back()));
    }
    b.staticProperty("toStringMap", &FlxKey::get_toStringMap)
        .staticProperty("fromStringMap", &FlxKey::get_fromStringMap)
        .staticMethod("fromString", &FlxKey::fromString)
        .staticMethod("toString", &FlxKey::toString);
}
