#pragma once

#include "engine/render/FlxShader.h"

// A shader applied to everything a camera drew, as the camera's canvas is put on the screen.
class ShaderFilter : public rt::Object {
    RT_CLASS(ShaderFilter)
  public:
    explicit ShaderFilter(FlxShader* shader = nullptr) : shader(shader) {}
    rt::Ref<FlxShader> shader;
};
