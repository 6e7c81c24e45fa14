/*
 * Loads a bitmap through QTBAssets and hands it to a sprite of whatever class, returning that same
 * sprite so calls can be chained.
 */
#include "source/core/FlxTools.h"

#include "engine/render/BitmapData.h"
#include "source/core/QTBAssets.h"

FlxSprite* FlxTools::loadGraphicDynamic(FlxSprite* sprite, const std::string& path, bool animated,
                                        int32_t width, int32_t height, bool unique, const std::string& key) {
    // Checked before the file is read, so a script that passes no sprite gets an error naming the
    // function.
    if (!sprite) throw rt::Error("FlxTools.loadGraphicDynamic: the first argument must be a sprite");
    rt::Value bitmap(QTBAssets::getBitmapData(path));
    // Through reflection, so a subclass's own loadGraphic (a script's too) is the one called.
    sprite->callMethod("loadGraphic", {bitmap, animated, width, height, unique, rt::Value(key)});
    return sprite;
}

RT_REFLECT(FlxTools, "FlxTools", "FlxTools") {
    b.staticMethod("loadGraphicDynamic", &FlxTools::loadGraphicDynamic, {false, 0, 0, false, rt::Value()});
}
