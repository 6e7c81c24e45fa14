/*
 * Runs a tween between two packed colours, keeping the current blend in a field and copying it to
 * an optional target.
 */
#include "engine/fx/ColorTween.h"

#include "engine/fx/FlxColor.h"

void ColorTween::tween(double seconds, int32_t fromColor, int32_t toColor, rt::Object* target) {
    duration = seconds;
    startColor = color = fromColor;
    endColor = toColor;
    sprite = target;
}

void ColorTween::apply() {
    // A scale outside 0..1 overshoots the end colours, and interpolate clamps each channel.
    color = FlxColor::interpolate(startColor, endColor, scale);
    if (sprite) sprite->setField("color", color);
}

// An empty path list matches on the target alone; otherwise "color" must be among the paths.
bool ColorTween::isTweenOf(rt::Object* target, const std::vector<std::string>& fieldPaths) const {
    if (sprite.get() != target) return false;
    for (auto& p : fieldPaths)
        if (p == "color") return true;
    return fieldPaths.empty();
}

void ColorTween::destroy() {
    sprite = nullptr;
    FlxTween::destroy();
}

RT_REFLECT(ColorTween, "ColorTween", "flixel.tweens.misc.ColorTween") {
    b.parent<FlxTween>()
        .field("startColor", &ColorTween::startColor)
        .field("endColor", &ColorTween::endColor)
        .field("color", &ColorTween::color)
        .field("sprite", &ColorTween::sprite);
}
