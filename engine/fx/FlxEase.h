/*
 * Declares stateless easing functions that take and return a plain double. Apart from linear they
 * come in threes: In shapes the start of the motion, Out the end, and InOut both.
 */
#pragma once

#include "runtime/Binding.h"

// The standard easing curves: each maps progress 0..1 to eased progress (0 -> 0, 1 -> 1).
class FlxEase {
    RT_STATIC_CLASS(FlxEase)
  public:
    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubeIn(double t);
    static double cubeOut(double t);
    static double cubeInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    static double quintIn(double t);
    static double quintOut(double t);
    static double quintInOut(double t);
    static double smoothStepIn(double t);
    static double smoothStepOut(double t);
    static double smoothStepInOut(double t);
    static double smootherStepIn(double t);
    static double smootherStepOut(double t);
    static double smootherStepInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    // The bounce curves stay within 0..1; bounceOut touches 1 several times before it settles
    // there.
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);
    static double circIn(double t);
    static double circOut(double t);
    static double circInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    // The back curves leave 0..1: backIn dips to about -0.1 and backOut rises to about 1.1, so
    // code using the result must accept values past both ends.
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    // The elastic curves also swing outside 0..1.
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);
};
