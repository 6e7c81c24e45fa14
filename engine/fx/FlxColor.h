#pragma once

#include "runtime/Binding.h"

#include <string>

// Colours are 32-bit ARGB integers (0xAARRGGBB, held in an Int); these are the helpers over them.
class FlxColor {
    RT_STATIC_CLASS(FlxColor)
  public:
    // "#RRGGBB", "0xRRGGBB", the same with 8 digits (alpha first), or a colour name; else null.
    static rt::Value fromString(const std::string& text);
    static int32_t fromRGB(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    static int32_t fromRGBFloat(double red, double green, double blue, double alpha);
    static int32_t fromHSB(double hue, double saturation, double brightness, double alpha);
    static int32_t fromInt(int32_t value) { return value; }
    static int32_t interpolate(int32_t from, int32_t to, double factor);

    static int32_t getRed(int32_t c) { return (uint32_t(c) >> 16) & 0xFF; }
    static int32_t getGreen(int32_t c) { return (uint32_t(c) >> 8) & 0xFF; }
    static int32_t getBlue(int32_t c) { return uint32_t(c) & 0xFF; }
    static int32_t getAlpha(int32_t c) { return (uint32_t(c) >> 24) & 0xFF; }
    static double getRedFloat(int32_t c) { return getRed(c) / 255.0; }
    static double getGreenFloat(int32_t c) { return getGreen(c) / 255.0; }
    static double getBlueFloat(int32_t c) { return getBlue(c) / 255.0; }
    static double getAlphaFloat(int32_t c) { return getAlpha(c) / 255.0; }
    static int32_t setRed(int32_t c, int32_t v) { return withChannel(c, 16, v); }
    static int32_t setGreen(int32_t c, int32_t v) { return withChannel(c, 8, v); }
    static int32_t setBlue(int32_t c, int32_t v) { return withChannel(c, 0, v); }
    static int32_t setAlpha(int32_t c, int32_t v) { return withChannel(c, 24, v); }
    // "0xAARRGGBB" (or "0xRRGGBB" without alpha, "#" for the web form).
    static std::string toHexString(int32_t c, bool alpha, bool prefix);
    static std::string toWebString(int32_t c) { return "#" + toHexString(c, false, false); }

  private:
    static int32_t withChannel(int32_t c, int shift, int32_t v);
};
