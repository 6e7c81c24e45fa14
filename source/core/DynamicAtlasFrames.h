#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "runtime/Binding.h"

// The engine's atlas parsers with file paths read through the file facade: an image path and a
// description that names a file are read there; anything else goes to the engine as it is.
class DynamicAtlasFrames {
    RT_STATIC_CLASS(DynamicAtlasFrames)
  public:
    static rt::Ref<FlxAtlasFrames> fromSparrow(rt::Value source, const std::string& description);
    static rt::Ref<FlxAtlasFrames> fromSpriteSheetPacker(rt::Value source, const std::string& description);
};
