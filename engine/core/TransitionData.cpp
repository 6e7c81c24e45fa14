/*
 * Completes a transition's settings and registers both settings types with the runtime's
 * reflection. The constructor swaps each null reference for a default object, so fresh data has a
 * direction, tile data and a region.
 */
#include "engine/core/TransitionData.h"

#include "engine/core/FlxG.h"

// The default region takes FlxG's width and height at construction, so a later change of game size
// does not reach data already built.
TransitionData::TransitionData(const std::string& type, int32_t color, double duration,
                               rt::Ref<FlxPoint> direction, rt::Ref<TransitionTileData> tileData,
                               rt::Ref<FlxRect> region)
    : type(type), color(color), duration(duration), direction(direction ? direction : FlxPoint::get()),
      tileData(tileData ? tileData : rt::make<TransitionTileData>()),
      region(region ? region : FlxRect::get(0, 0, FlxG::width, FlxG::height)) {}

RT_REFLECT(TransitionTileData, "TransitionTileData",
           "flixel.addons.transition.TransitionData.TransitionTileData") {
    b.ctor<rt::Value, int32_t, int32_t, double>({rt::Value(), 32, 32, 40.0})
        .field("asset", &TransitionTileData::asset)
        .field("width", &TransitionTileData::width)
        .field("height", &TransitionTileData::height)
        .field("frameRate", &TransitionTileData::frameRate);
}

RT_REFLECT(TransitionData, "TransitionData", "flixel.addons.transition.TransitionData") {
    // These defaults repeat the ones in the header's constructor, so change both lists together.
    // persist is no constructor argument and starts false.
    b.ctor<std::string, int32_t, double, rt::Ref<FlxPoint>, rt::Ref<TransitionTileData>, rt::Ref<FlxRect>>(
         {"fade", int32_t(0xFF000000), 1.0, rt::Value(), rt::Value(), rt::Value()})
        .field("type", &TransitionData::type)
        .field("color", &TransitionData::color)
        .field("duration", &TransitionData::duration)
        .field("direction", &TransitionData::direction)
        .field("tileData", &TransitionData::tileData)
        .field("region", &TransitionData::region)
        .field("persist", &TransitionData::persist);
}
