/*
 * Computes the easing curves from a few base formulas and registers them by name. Most families
 * define an In curve, mirror it as 1 - In(1 - t) for Out, and join two half-size copies through
 * inOut. Bounce and elastic start from their Out curve instead, while sine and the smooth steps
 * use direct formulas. No state is shared, so the calls can come in any order.
 */
#include "engine/fx/FlxEase.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Sets how far the back curves pass their ends; this value gives about 10 % of the travel.
constexpr double kBackOvershoot = 1.70158;
// Length of one oscillation in units of progress, so 0.4 fits two and a half swings into the whole
// tween.
constexpr double kElasticPeriod = 0.4;

// The in-out curve made from an in curve: first half eased in, second half mirrored.
template <double (*In)(double)> double inOut(double t) {
    // Each half runs the curve at double speed and half height, and they meet at 0.5 because In(1)
    // is 1. With quadIn, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 0.875.
    return t < 0.5 ? In(t * 2) / 2 : 1 - In((1 - t) * 2) / 2;
}
} // namespace

double FlxEase::linear(double t) {
    return t;
}
double FlxEase::quadIn(double t) {
    return t * t;
}
double FlxEase::quadOut(double t) {
    // Turns the In curve about the middle point, so the fast part comes first: t = 0.25 gives 1 -
    // 0.75 * 0.75 = 0.4375.
    return 1 - quadIn(1 - t);
}
double FlxEase::quadInOut(double t) {
    return inOut<quadIn>(t);
}
double FlxEase::cubeIn(double t) {
    return t * t * t;
}
double FlxEase::cubeOut(double t) {
    return 1 - cubeIn(1 - t);
}
double FlxEase::cubeInOut(double t) {
    return inOut<cubeIn>(t);
}
double FlxEase::quartIn(double t) {
    return t * t * t * t;
}
double FlxEase::quartOut(double t) {
    return 1 - quartIn(1 - t);
}
double FlxEase::quartInOut(double t) {
    return inOut<quartIn>(t);
}
double FlxEase::quintIn(double t) {
    return t * t * t * t * t;
}
double FlxEase::quintOut(double t) {
    return 1 - quintIn(1 - t);
}
double FlxEase::quintInOut(double t) {
    return inOut<quintIn>(t);
}
double FlxEase::smoothStepIn(double t) {
    // Stretches the first half of the S curve over the whole range; at t = 1 it reads the midpoint
    // 0.5, doubled to 1.
    return 2 * smoothStepInOut(t / 2);
}
double FlxEase::smoothStepOut(double t) {
    // The second half of the same S curve, moved down so that t = 0 gives 2 * 0.5 - 1 = 0.
    return 2 * smoothStepInOut(t / 2 + 0.5) - 1;
}
double FlxEase::smoothStepInOut(double t) {
    // The slope is zero at both ends.
    return t * t * (3 - 2 * t);
}
double FlxEase::smootherStepIn(double t) {
    return 2 * smootherStepInOut(t / 2);
}
double FlxEase::smootherStepOut(double t) {
    return 2 * smootherStepInOut(t / 2 + 0.5) - 1;
}
double FlxEase::smootherStepInOut(double t) {
    // Here the second derivative is zero at both ends as well, so motion starts and stops more
    // gently than with smoothStepInOut.
    return t * t * t * (t * (t * 6 - 15) + 10);
}
double FlxEase::sineIn(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double FlxEase::sineOut(double t) {
    return std::sin(t * kPi / 2);
}
double FlxEase::sineInOut(double t) {
    return (1 - std::cos(kPi * t)) / 2;
}
double FlxEase::bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double FlxEase::bounceOut(double t) {
    // n is d squared, so the first parabola reaches exactly 1 at t = 1 / d.
    constexpr double n = 7.5625, d = 2.75;
    // One rebound: centre is its lowest point in units of 1 / d and top is the value there. Each
    // pair is chosen so that the arc meets 1 at its edges: for 1.5 and 0.75, half a unit away adds
    // 0.25. Changing one number alone makes the curve jump.
    auto arc = [&](double centre, double top) {
        double u = t - centre / d;
        return n * u * u + top;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5, 0.75);
    if (t < 2.5 / d) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}
double FlxEase::bounceInOut(double t) {
    return inOut<bounceIn>(t);
}
double FlxEase::circIn(double t) {
    // A quarter circle; t must not exceed 1, or the root of a negative number gives NaN.
    return 1 - std::sqrt(1 - t * t);
}
double FlxEase::circOut(double t) {
    return 1 - circIn(1 - t);
}
double FlxEase::circInOut(double t) {
    return inOut<circIn>(t);
}
// The plain exponential never reaches 0 and 1 exactly; the ends are pinned.
double FlxEase::expoIn(double t) {
    // Without the lower pin, t = 0 would give 2 to the power -10, about 0.001, and the tween would
    // start with a small step.
    return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2, 10 * (t - 1));
}
double FlxEase::expoOut(double t) {
    return 1 - expoIn(1 - t);
}
double FlxEase::expoInOut(double t) {
    return inOut<expoIn>(t);
}
double FlxEase::backIn(double t) {
    // Negative until t is about 0.63, which is the pull back before the move.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
double FlxEase::backOut(double t) {
    return 1 - backIn(1 - t);
}
double FlxEase::backInOut(double t) {
    return inOut<backIn>(t);
}
double FlxEase::elasticIn(double t) {
    return 1 - elasticOut(1 - t);
}
double FlxEase::elasticOut(double t) {
    if (t <= 0) return 0;
    // The formula would end at about 1.001, since the last swing has not quite died out.
    if (t >= 1) return 1;
    // A decaying sine around 1. The quarter-period shift starts the sine at -1, so the curve
    // leaves from 0.
    return std::pow(2, -10 * t) * std::sin((t - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod) + 1;
}
double FlxEase::elasticInOut(double t) {
    return inOut<elasticIn>(t);
}

RT_REFLECT(FlxEase, "FlxEase", "flixel.tweens.FlxEase") {
    // A new curve needs an entry here as well to be reachable by name through reflection.
    b.staticMethod("linear", &FlxEase::linear)
        .staticMethod("quadIn", &FlxEase::quadIn)
        .staticMethod("quadOut", &FlxEase::quadOut)
        .staticMethod("quadInOut", &FlxEase::quadInOut)
        .staticMethod("cubeIn", &FlxEase::cubeIn)
        .staticMethod("cubeOut", &FlxEase::cubeOut)
        .staticMethod("cubeInOut", &FlxEase::cubeInOut)
        .staticMethod("quartIn", &FlxEase::quartIn)
        .staticMethod("quartOut", &FlxEase::quartOut)
        .staticMethod("quartInOut", &FlxEase::quartInOut)
        .staticMethod("quintIn", &FlxEase::quintIn)
        .staticMethod("quintOut", &FlxEase::quintOut)
        .staticMethod("quintInOut", &FlxEase::quintInOut)
        .staticMethod("smoothStepIn", &FlxEase::smoothStepIn)
        .staticMethod("smoothStepOut", &FlxEase::smoothStepOut)
        .staticMethod("smoothStepInOut", &FlxEase::smoothStepInOut)
        .staticMethod("smootherStepIn", &FlxEase::smootherStepIn)
        .staticMethod("smootherStepOut", &FlxEase::smootherStepOut)
        .staticMethod("smootherStepInOut", &FlxEase::smootherStepInOut)
        .staticMethod("sineIn", &FlxEase::sineIn)
        .staticMethod("sineOut", &FlxEase::sineOut)
        .staticMethod("sineInOut", &FlxEase::sineInOut)
        .staticMethod("bounceIn", &FlxEase::bounceIn)
        .staticMethod("bounceOut", &FlxEase::bounceOut)
        .staticMethod("bounceInOut", &FlxEase::bounceInOut)
        .staticMethod("circIn", &FlxEase::circIn)
        .staticMethod("circOut", &FlxEase::circOut)
        .staticMethod("circInOut", &FlxEase::circInOut)
        .staticMethod("expoIn", &FlxEase::expoIn)
        .staticMethod("expoOut", &FlxEase::expoOut)
        .staticMethod("expoInOut", &FlxEase::expoInOut)
        .staticMethod("backIn", &FlxEase::backIn)
        .staticMethod("backOut", &FlxEase::backOut)
        .staticMethod("backInOut", &FlxEase::backInOut)
        .staticMethod("elasticIn", &FlxEase::elasticIn)
        .staticMethod("elasticOut", &FlxEase::elasticOut)
        .staticMethod("elasticInOut", &FlxEase::elasticInOut);
}
