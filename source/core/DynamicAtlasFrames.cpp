#include "source/core/DynamicAtlasFrames.h"

#include "engine/render/BitmapData.h"
#include "engine/render/FlxGraphic.h"
#include "source/core/QTBAssets.h"

namespace {

// Files become their contents; what is left the engine opens only through the file gate.
std::pair<rt::Value, std::string> throughFacade(rt::Value source, std::string description) {
    if (QTBAssets::exists(description)) description = QTBAssets::getText(description);
    // Shared within the state: the results screen, built during play, reuses the play's art.
    if (source.isString()) source = rt::Value(QTBAssets::getGraphic(source.asString()));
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
