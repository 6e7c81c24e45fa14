/*
 * Lets a sprite take its graphic from a path, both at construction and later, by swapping the path
 * for its bitmap before the engine's loadGraphic runs.
 */
#include "source/core/DynamicSprite.h"

#include "engine/render/BitmapData.h"
#include "source/core/QTBAssets.h"

DynamicSprite::DynamicSprite(double x, double y, rt::Value simpleGraphic) : FlxSprite(x, y) {
    // This runs DynamicSprite's own loadGraphic, even while a subclass is being built, with the
    // default size and no animation.
    if (!simpleGraphic.isNull()) loadGraphic(simpleGraphic);
}

DynamicSprite* DynamicSprite::loadGraphic(rt::Value graphic, bool animated, int32_t width, int32_t height,
                                          bool unique, const std::string& key) {
    if (graphic.isString()) graphic = rt::Value(QTBAssets::getBitmapData(graphic.asString()));
    FlxSprite::loadGraphic(graphic, animated, width, height, unique, key);
    return this;
}

RT_REFLECT(DynamicSprite, "DynamicSprite", "DynamicSprite") {
    b.parent<FlxSprite>()
        .ctor<double, double, rt::Value>({0.0, 0.0, rt::Value()})
        .method("loadGraphic", &DynamicSprite::loadGraphic, {false, 0, 0, false, rt::Value()});
}
