#pragma once

#include "engine/render/BitmapData.h"

class FlxSprite;

// Gradient images through a list of 0xAARRGGBB colours.
class FlxGradient {
    RT_STATIC_CLASS(FlxGradient)
  public:
    // Rotation 90 runs top to bottom (0 left to right, 180 and 270 the other ways); the colours sit
    // evenly along it and are blended between when interpolate is set, in bands of chunkSize pixels.
    static rt::Ref<BitmapData> createGradientBitmapData(int32_t width, int32_t height,
                                                        std::vector<int32_t> colors, int32_t chunkSize = 1,
                                                        int32_t rotation = 90, bool interpolate = true);
    static rt::Ref<FlxSprite> createGradientFlxSprite(int32_t width, int32_t height,
                                                      std::vector<int32_t> colors, int32_t chunkSize = 1,
                                                      int32_t rotation = 90, bool interpolate = true);
};
