#pragma once

#include "engine/render/BitmapData.h"

class FlxSprite;

// Checkerboard images (the chart editor's note grid).
class FlxGridOverlay {
    RT_STATIC_CLASS(FlxGridOverlay)
  public:
    // Width or height -1 takes the game's. Alternate shifts every other row by one cell.
    static rt::Ref<FlxSprite> create(int32_t cellWidth, int32_t cellHeight, int32_t width = -1,
                                     int32_t height = -1, bool alternate = true,
                                     int32_t color1 = int32_t(0xFFE7E6E6),
                                     int32_t color2 = int32_t(0xFFD9D5D5));
    static rt::Ref<BitmapData> createGrid(int32_t cellWidth, int32_t cellHeight, int32_t width,
                                          int32_t height, bool alternate, int32_t color1, int32_t color2);
};
