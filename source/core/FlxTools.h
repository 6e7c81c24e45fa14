#pragma once

#include "engine/scene/FlxSprite.h"
#include "runtime/Binding.h"

// Loads a sprite's graphic from a path through the file facade.
class FlxTools {
    RT_STATIC_CLASS(FlxTools)
  public:
    static FlxSprite* loadGraphicDynamic(FlxSprite* sprite, const std::string& path, bool animated = false,
                                         int32_t width = 0, int32_t height = 0, bool unique = false,
                                         const std::string& key = "");
};
