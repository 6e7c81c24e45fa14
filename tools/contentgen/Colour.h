#pragma once

#include <algorithm>
#include <cstdint>

// An RGBA colour with components in 0..1, as cairo takes them.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    Colour mix(const Colour& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Colour darker(double t = 0.35) const { return mix({0, 0, 0, a}, t); }
    Colour lighter(double t = 0.35) const { return mix({1, 1, 1, a}, t); }
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour grey() const {
        double y = 0.3 * r + 0.59 * g + 0.11 * b;
        return {y, y, y, a};
    }
    // Text form the game's colour parser reads, such as "#31B0D1".
    uint32_t rgb() const {
        auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
        return (c(r) << 16) | (c(g) << 8) | c(b);
    }
};

// The one palette every image of the pack draws from.
namespace palette {
constexpr Colour ink = Colour::hex(0x1B1530);
constexpr Colour white = Colour::hex(0xFFFFFF);
constexpr Colour cream = Colour::hex(0xFFF4D6);
constexpr Colour purple = Colour::hex(0xB25BE8);
constexpr Colour blue = Colour::hex(0x3FC8F2);
constexpr Colour green = Colour::hex(0x5FE070);
constexpr Colour red = Colour::hex(0xF2506B);
constexpr Colour gold = Colour::hex(0xFFC83D);
constexpr Colour orange = Colour::hex(0xFF8A3D);
constexpr Colour night = Colour::hex(0x241C4A);
constexpr Colour dusk = Colour::hex(0x5B3C8C);
constexpr Colour teal = Colour::hex(0x2BB3A3);
constexpr Colour skin = Colour::hex(0xF6C8A0);
constexpr Colour skinDark = Colour::hex(0xB77B55);
constexpr Colour grey = Colour::hex(0x8A86A0);
// Note colours by column: left, down, up, right.
constexpr Colour lanes[4] = {purple, blue, green, red};
} // namespace palette
