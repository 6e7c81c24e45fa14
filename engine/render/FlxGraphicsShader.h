#pragma once

#include "engine/render/FlxShader.h"

// The shader class scripts make for sprites and cameras; it draws with the engine's quad
// pipeline, whose conventions FlxShader describes.
class FlxGraphicsShader : public FlxShader {
    RT_CLASS(FlxGraphicsShader)
  public:
    explicit FlxGraphicsShader(std::string fragmentSource = "", std::string vertexSource = "")
        : FlxShader(std::move(fragmentSource), std::move(vertexSource)) {}
};
