#pragma once

#include "engine/core/FlxPoint.h"
#include "engine/core/FlxRect.h"

// The tile art of a tile transition: a strip of square frames from empty to full.
class TransitionTileData : public rt::Object {
    RT_CLASS(TransitionTileData)
  public:
    explicit TransitionTileData(rt::Value asset = rt::Value(), int32_t width = 32, int32_t height = 32,
                                double frameRate = 40)
        : asset(std::move(asset)), width(width), height(height), frameRate(frameRate) {}
    // A graphic, bitmap or path; null takes the engine's diamond tile.
    rt::Value asset;
    int32_t width;
    int32_t height;
    double frameRate;
};

// How a screen transition looks: "fade" or "tiles" (or "none"), colour, duration, the direction it
// sweeps and the region it covers.
class TransitionData : public rt::Object {
    RT_CLASS(TransitionData)
  public:
    // Region null covers the game area.
    TransitionData(const std::string& type = "fade", int32_t color = int32_t(0xFF000000),
                   double duration = 1.0, rt::Ref<FlxPoint> direction = nullptr,
                   rt::Ref<TransitionTileData> tileData = nullptr, rt::Ref<FlxRect> region = nullptr);

    std::string type;
    int32_t color;
    double duration;
    rt::Ref<FlxPoint> direction;
    rt::Ref<TransitionTileData> tileData;
    rt::Ref<FlxRect> region;
    bool persist = false;
};
