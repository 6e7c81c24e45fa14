#pragma once

#include "engine/fx/FlxTween.h"

// Blends one colour into another; writes the colour to the sprite's `color` when given one.
class ColorTween : public FlxTween {
    RT_CLASS(ColorTween)
  public:
    using FlxTween::FlxTween;

    int32_t startColor = 0;
    int32_t endColor = 0;
    int32_t color = 0;
    rt::Ref<rt::Object> sprite;

    void tween(double duration, int32_t fromColor, int32_t toColor, rt::Object* target);
    bool isTweenOf(rt::Object* target, const std::vector<std::string>& fieldPaths) const override;
    void destroy() override;

  protected:
    void apply() override;
};
