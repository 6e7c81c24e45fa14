#pragma once

#include "engine/atlas/FlxFramesCollection.h"

// Frames read from an atlas description beside an image.
class FlxAtlasFrames : public FlxFramesCollection {
    RT_CLASS(FlxAtlasFrames)
  public:
    using FlxFramesCollection::FlxFramesCollection;

    // Sprite-sheet XML (TextureAtlas of SubTexture entries, trimmed and rotated ones too). The
    // source is a path, a bitmap or a graphic; the description is XML text or the path of a file.
    // Errors name origin: the file the text was read from (by default the description's path, or
    // the image's key for text).
    static rt::Ref<FlxAtlasFrames> fromSparrow(rt::Value source, const std::string& description,
                                               const std::string& origin = "");
    // Packer text: one "name = x y width height" line per frame.
    static rt::Ref<FlxAtlasFrames> fromSpriteSheetPacker(rt::Value source, const std::string& description,
                                                         const std::string& origin = "");

    // The description text itself, or the contents of the file it names.
    static std::string readDescription(const std::string& description);
};
