/*
 * Makes graphics from an asset, a bitmap or a plain colour, and registers the class for scripts.
 * The cached routes hand over to FlxG::bitmap, which must exist by then and which holds the
 * result. The uncached ones return a graphic the cache knows nothing of.
 */
#include "engine/render/FlxGraphic.h"

#include "engine/atlas/FlxFramesCollection.h"
#include "engine/core/FlxG.h"
#include "engine/render/FlxBitmapFrontEnd.h"

FlxGraphic::FlxGraphic(std::string key, rt::Ref<BitmapData> bitmap, bool persist)
    : key(std::move(key)), bitmap(std::move(bitmap)), persist(persist) {}

// The collection is built from this graphic on each call, so callers who need the same frames
// again should keep the result.
rt::Ref<FlxFramesCollection> FlxGraphic::get_imageFrame() {
    return FlxFramesCollection::fromGraphic(this);
}

FlxGraphic* FlxGraphic::fromAssetKey(const std::string& source, bool unique, const std::string& key,
                                     bool cache) {
    if (!cache) {
        // No cache entry holds this graphic, so its lifetime rests with whoever takes the pointer.
        auto* g = new FlxGraphic(key.empty() ? source : key, FlxBitmapFrontEnd::loadBitmap(source));
        g->unique = true;
        // The cache records the same for graphics added by path, so both routes can be traced to
        // their source.
        g->assetsKey = source;
        return g;
    }
    return FlxG::bitmap->add(rt::Value(source), unique, key);
}

FlxGraphic* FlxGraphic::fromBitmapData(BitmapData* bitmap, bool unique, const std::string& key, bool cache) {
    // Shares the given bitmap without cloning it, whatever `unique` says.
    if (!cache) return new FlxGraphic(key, rt::Ref<BitmapData>(bitmap));
    return FlxG::bitmap->add(rt::Value(bitmap), unique, key);
}

FlxGraphic* FlxGraphic::fromRectangle(int32_t width, int32_t height, int32_t color, bool unique,
                                      const std::string& key) {
    // An empty key makes the cache derive one from size and colour.
    return FlxG::bitmap->create(width, height, color, unique, key);
}

RT_REFLECT(FlxGraphic, "FlxGraphic", "flixel.graphics.FlxGraphic") {
    b.field("key", &FlxGraphic::key)
        .field("bitmap", &FlxGraphic::bitmap)
        .field("persist", &FlxGraphic::persist)
        .field("unique", &FlxGraphic::unique)
        .field("destroyOnNoUse", &FlxGraphic::destroyOnNoUse)
        .field("assetsKey", &FlxGraphic::assetsKey)
        .property("width", &FlxGraphic::get_width)
        .property("height", &FlxGraphic::get_height)
        .property("imageFrame", &FlxGraphic::get_imageFrame)
        .staticMethod("fromAssetKey", &FlxGraphic::fromAssetKey, {false, "", true})
        .staticMethod("fromBitmapData", &FlxGraphic::fromBitmapData, {false, "", true})
        .staticMethod("fromRectangle", &FlxGraphic::fromRectangle, {false, ""});
}
