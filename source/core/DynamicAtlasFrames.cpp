#include "source/core/DynamicAtlasFrames.h"

#include "engine/render/BitmapData.h"
#include "engine/render/FlxGraphic.h"
#include "source/core/QTBAssets.h"

namespace {

struct Described {
    rt::Value image;
    std::string text, origin;
};

// Files become their contents, and their names what errors name; what is left the engine opens
// only through the file gate.
Described throughFacade(rt::Value source, const std::string& description) {
    Described out{source, description, ""};
    if (QTBAssets::exists(description)) {
        out.text = QTBAssets::getText(description);
        out.origin = description;
    }
    // Shared within the state: the results screen, built during play, reuses the play's art.
    if (source.isString()) out.image = rt::Value(QTBAssets::getGraphic(source.asString()));
    return out;
}

} // namespace

rt::Ref<FlxAtlasFrames> DynamicAtlasFrames::fromSparrow(rt::Value source, const std::string& description) {
    Described d = throughFacade(source, description);
    return FlxAtlasFrames::fromSparrow(d.image, d.text, d.origin);
}

rt::Ref<FlxAtlasFrames> DynamicAtlasFrames::fromSpriteSheetPacker(rt::Value source,
                                                                  const std::string& description) {
    Described d = throughFacade(source, description);
    return FlxAtlasFrames::fromSpriteSheetPacker(d.image, d.text, d.origin);
}

RT_REFLECT(DynamicAtlasFrames, "DynamicAtlasFrames", "DynamicAtlasFrames") {
    b.staticMethod("fromSparrow", &DynamicAtlasFrames::fromSparrow)
        .staticMethod("fromSpriteSheetPacker", &DynamicAtlasFrames::fromSpriteSheetPacker);
}
