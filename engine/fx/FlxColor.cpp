/*
 * Builds, parses, blends and prints packed ARGB colours. The float and HSB builders pass through
 * fromRGB, which clamps each channel and packs it, and interpolate ends there too. The name table
 * serves both text parsing and the constants offered by reflection.
 */
#include "engine/fx/FlxColor.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

namespace {
// Names must be upper case, because fromString upper-cases its input before comparing.
constexpr std::pair<const char*, uint32_t> kNames[] = {
    {"TRANSPARENT", 0x00000000}, {"WHITE", 0xFFFFFFFF},   {"GRAY", 0xFF808080},   {"BLACK", 0xFF000000},
    {"GREEN", 0xFF008000},       {"LIME", 0xFF00FF00},    {"YELLOW", 0xFFFFFF00}, {"ORANGE", 0xFFFFA500},
    {"RED", 0xFFFF0000},         {"PURPLE", 0xFF800080},  {"BLUE", 0xFF0000FF},   {"BROWN", 0xFF8B4513},
    {"PINK", 0xFFFFC0CB},        {"MAGENTA", 0xFFFF00FF}, {"CYAN", 0xFF00FFFF},
};

// Clamping comes before scaling, so the result stays in 0..255; 0.5 gives 127.5, which rounds to
// 128.
int32_t byte(double unit) {
    return int32_t(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}
} // namespace

rt::Value FlxColor::fromString(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
    // Blank or empty text has no first character to test below, so it ends here as null.
    if (b == std::string::npos) return rt::Value();
    std::string s = text.substr(b, e - b + 1);
    std::string digits;
    if (s[0] == '#')
        digits = s.substr(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        digits = s.substr(2);
    // A lone "#" or "0x" leaves no digits and falls through to the name lookup, which finds
    // nothing and gives null.
    if (!digits.empty()) {
        bool hex =
            std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); });
        // Checked before std::stoul, which throws when no digits can be read and otherwise stops
        // quietly at the first bad one. The length limit also keeps the value within 32 bits.
        if (!hex || (digits.size() != 6 && digits.size() != 8)) return rt::Value();
        uint32_t v = uint32_t(std::stoul(digits, nullptr, 16));
        // Six digits carry no alpha, so the colour is made opaque: "#FF0000" becomes 0xFFFF0000.
        // Eight digits keep their own alpha, even 00.
        if (digits.size() == 6) v |= 0xFF000000u;
        return rt::Value(int32_t(v));
    }
    std::string upper = s;
    for (auto& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (auto& [name, value] : kNames)
        if (upper == name) return rt::Value(int32_t(value));
    return rt::Value();
}

int32_t FlxColor::fromRGB(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
    // Channels are unsigned because an alpha of 255 shifted by 24 does not fit a signed 32-bit
    // integer.
    auto c = [](int32_t v) { return uint32_t(std::clamp(v, 0, 255)); };
    return int32_t(c(alpha) << 24 | c(red) << 16 | c(green) << 8 | c(blue));
}

int32_t FlxColor::fromRGBFloat(double red, double green, double blue, double alpha) {
    return fromRGB(byte(red), byte(green), byte(blue), byte(alpha));
}

int32_t FlxColor::fromHSB(double hue, double saturation, double brightness, double alpha) {
    double chroma = brightness * saturation;
    // The double fmod brings a negative hue into 0..360 before it is split into six sectors: -30
    // becomes 330, then 5.5, which lands in the default case.
    double h = std::fmod(std::fmod(hue, 360) + 360, 360) / 60;
    // The second-strongest channel rises and falls across each pair of sectors. Hue 30 gives h =
    // 0.5 and x = half of chroma, so full saturation and brightness yield 0xFFFF8000.
    double x = chroma * (1 - std::fabs(std::fmod(h, 2) - 1));
    double r = 0, g = 0, bl = 0;
    switch (rt::floatToInt(h)) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, bl = x;
        break;
    case 3:
        g = x, bl = chroma;
        break;
    case 4:
        r = x, bl = chroma;
        break;
    default:
        r = chroma, bl = x;
        break;
    }
    // Adding the same amount to each channel lifts the strongest one to the requested brightness;
    // zero saturation leaves a grey.
    double m = brightness - chroma;
    return fromRGBFloat(r + m, g + m, bl + m, alpha);
}

int32_t FlxColor::interpolate(int32_t from, int32_t to, double factor) {
    // Channels are mixed separately, as blending the packed integers would carry between them.
    // Halfway from black to white is 127.5, rounded to 128, so the result is 0xFF808080.
    auto mix = [&](int32_t a, int32_t b) { return int32_t(std::lround(a + (b - a) * factor)); };
    return fromRGB(mix(getRed(from), getRed(to)), mix(getGreen(from), getGreen(to)),
                   mix(getBlue(from), getBlue(to)), mix(getAlpha(from), getAlpha(to)));
}

int32_t FlxColor::withChannel(int32_t c, int shift, int32_t v) {
    // Clears the channel's eight bits before writing the clamped value, leaving the other three
    // channels untouched.
    uint32_t mask = 0xFFu << shift;
    return int32_t((uint32_t(c) & ~mask) | (uint32_t(std::clamp(v, 0, 255)) << shift));
}

std::string FlxColor::toHexString(int32_t c, bool alpha, bool prefix) {
    char buf[16];
    if (alpha)
        std::snprintf(buf, sizeof buf, "%08X", uint32_t(c));
    else
        std::snprintf(buf, sizeof buf, "%06X", uint32_t(c) & 0xFFFFFF);
    return (prefix ? "0x" : "") + std::string(buf);
}

RT_REFLECT(FlxColor, "FlxColor", "flixel.util.FlxColor") {
    // Static storage keeps the addresses handed to staticField valid after this function returns.
    static int32_t named[std::size(kNames)];
    for (size_t i = 0; i < std::size(kNames); ++i) {
        named[i] = int32_t(kNames[i].second);
        b.staticField(kNames[i].first, static_cast<const int32_t*>(&named[i]));
    }
    b.staticMethod("fromString", &FlxColor::fromString)
        .staticMethod("fromRGB", &FlxColor::fromRGB, {255})
        .staticMethod("fromRGBFloat", &FlxColor::fromRGBFloat, {1.0})
        .staticMethod("fromHSB", &FlxColor::fromHSB, {1.0})
        .staticMethod("fromInt", &FlxColor::fromInt)
        .staticMethod("interpolate", &FlxColor::interpolate, {0.5})
        .staticMethod("getRed", &FlxColor::getRed)
        .staticMethod("getGreen", &FlxColor::getGreen)
        .staticMethod("getBlue", &FlxColor::getBlue)
        .staticMethod("getAlpha", &FlxColor::getAlpha)
        .staticMethod("getRedFloat", &FlxColor::getRedFloat)
        .staticMethod("getGreenFloat", &FlxColor::getGreenFloat)
        .staticMethod("getBlueFloat", &FlxColor::getBlueFloat)
        .staticMethod("getAlphaFloat", &FlxColor::getAlphaFloat)
        .staticMethod("setRed", &FlxColor::setRed)
        .staticMethod("setGreen", &FlxColor::setGreen)
        .staticMethod("setBlue", &FlxColor::setBlue)
        .staticMethod("setAlpha", &FlxColor::setAlpha)
        .staticMethod("toHexString", &FlxColor::toHexString, {true, true})
        .staticMethod("toWebString", &FlxColor::toWebString);
}
