#pragma once

#include "runtime/Value.h"

#include <optional>
#include <string>

// Reads one of the title screen's JSON skins (background, logo, dancer). Nothing is filled in
// for a missing key: each reader gives that key's plain effect.
class TitleSkin {
  public:
    enum class Dance { None, GfIdle, BfIdle, LoopIdle };

    // curName: the frame-name prefix of the skin's animation.
    static std::string prefix(const rt::Value& skin);
    // curFPS cut toward zero; 30 without one.
    static int32_t frameRate(const rt::Value& skin);
    // Smoothing unless isPixel.
    static bool smooth(const rt::Value& skin);
    // curX, curY: 0 without one.
    static double number(const rt::Value& skin, const char* key);
    // With shouldScale, the integer part of width x curScale.
    static std::optional<int32_t> scaledWidth(const rt::Value& skin, double width);
    // animationType: "gfIdle", "bfIdle", "loopIdle"; anything else dances not at all.
    static Dance dance(const rt::Value& skin);
};
