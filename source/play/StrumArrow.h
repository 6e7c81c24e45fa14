#pragma once

#include "engine/scene/FlxSprite.h"
#include "runtime/Value.h"

#include <cstdint>

// One receptor of a strum line: the column's arrow from the chart's UI pack with its "static",
// "pressed" and "confirm" animations, placed at 112 x column + 50 + 640 x player, fading in
// after the column's delay outside story mode.
class StrumArrow {
  public:
    struct Look {
        rt::Value packEntry; // the chart's UiPackEntry
        bool flipped = false;
        bool storyMode = false;
    };
    static rt::Ref<FlxSprite> make(int32_t column, int32_t player, double y, const Look& look);
    // The invisible full-height lane under a receptor, flashed on combo breaks.
    static rt::Ref<FlxSprite> lane(const FlxSprite& receptor);
    // The column whose art a receptor shows: mirrored with flipped notes.
    static int32_t shownColumn(int32_t column, bool flipped) { return flipped ? 3 - column : column; }

  private:
    static void pixelSkin(FlxSprite& arrow, const std::string& folder, int32_t column, bool flipped);
    static void atlasSkin(FlxSprite& arrow, const std::string& folder, int32_t column, bool flipped);
};
