#pragma once

#include "engine/scene/FlxSprite.h"

// The engine sprite whose loadGraphic takes a file path too, read through the file facade, so
// a path stays inside the working directory.
class DynamicSprite : public FlxSprite {
    RT_CLASS(DynamicSprite)
  public:
    // A path given as the simple graphic is read through the facade as well.
    explicit DynamicSprite(double x = 0, double y = 0, rt::Value simpleGraphic = rt::Value());

    DynamicSprite* loadGraphic(rt::Value graphic, bool animated = false, int32_t width = 0,
                               int32_t height = 0, bool unique = false, const std::string& key = "");
};
