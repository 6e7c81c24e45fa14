/*
 * Interpolates a number between two endpoints and passes each intermediate value to an optional
 * script function.
 */
#include "engine/fx/NumTween.h"

void NumTween::tween(double fromValue, double toValue, double seconds, rt::Value tweenFunction) {
    from_ = value = fromValue;
    to_ = toValue;
    duration = seconds;
    function_ = std::move(tweenFunction);
}

void NumTween::apply() {
    // From 10 to 20, a scale of 0.25 gives 12.5.
    value = from_ + (to_ - from_) * scale;
    if (!function_.isNull()) rt::callValue(function_, {value});
}

void NumTween::destroy() {
    function_ = rt::Value();
    FlxTween::destroy();
}

RT_REFLECT(NumTween, "NumTween", "flixel.tweens.misc.NumTween") {
    b.parent<FlxTween>().field("value", &NumTween::value);
}
