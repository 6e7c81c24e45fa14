#include "source/core/DynamicAtlasFrames.h"

#include "engine/render/BitmapData.h"
#include "source/core/QTBAssets.h"

namespace {

// Files become their contents; what is left the engine opens only through the file gate.
std::pair<rt::Value, std::string> throughFacade(rt::Value source, std::string description) {
    if (QTBAssets::exists(description)) description = QTBAssets::getText(description);
    if (source.isString()) source = rt::Value(QTBAssets::getBitmapData(source.asString()));
    return {source, description};
}

} // namespace

rt::Ref<FlxAtlasFrames> DynamicAtlasFrames::fromSparrow(rt::Value source, const std::string& description) {
    auto [image, text] = throughFacade(source, description);
    return FlxAtlasFrames::fromSparrow(image, text);
}

rt::Ref<FlxAtlasFrames> DynamicAtlasFrames::fromSpriteSheetPacker(rt::Value source,
                                                                  const std::string& description) {
    auto [image, text] = throughFacade(source, description);
    return FlxAtlasFrames::fromSpriteSheetPacker(image, text);
}

RT_REFLECT(DynamicAtlasFrames, "DynamicAtlasFrames", "DynamicAtlasFrames") {
    b.staticMethod("fromSparrow", &DynamicAtlasFrames::fromSparrow)
        .staticMethod("fromSpriteSheetPacker", &DynamicAtlasFrames::fromSpriteSheetPacker);
}
