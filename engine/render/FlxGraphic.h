#pragma once

#include "engine/render/BitmapData.h"

class FlxFramesCollection;

// A bitmap as the engine shares it: cached under `key` unless `unique`, kept across state switches
// when `persist`.
class FlxGraphic : public rt::Object {
    RT_CLASS(FlxGraphic)
  public:
    FlxGraphic(std::string key, rt::Ref<BitmapData> bitmap, bool persist = false);

    std::string key;
    rt::Ref<BitmapData> bitmap;
    bool persist;
    bool unique = false;
    bool destroyOnNoUse = true;
    std::string assetsKey;

    int32_t get_width() const { return bitmap ? bitmap->get_width() : 0; }
    int32_t get_height() const { return bitmap ? bitmap->get_height() : 0; }
    // The whole image as one frame; a new collection each time, since a collection holds its graphic.
    rt::Ref<FlxFramesCollection> get_imageFrame();

    // Through the bitmap cache (FlxG.bitmap): a path or asset id, a bitmap, or a graphic.
    static FlxGraphic* fromAssetKey(const std::string& source, bool unique, const std::string& key,
                                    bool cache);
    static FlxGraphic* fromBitmapData(BitmapData* bitmap, bool unique, const std::string& key, bool cache);
    static FlxGraphic* fromRectangle(int32_t width, int32_t height, int32_t color, bool unique,
                                     const std::string& key);
};
