#pragma once

#include "runtime/Binding.h"

class FlxAngle {
    RT_STATIC_CLASS(FlxAngle)
  public:
    static constexpr double TO_RAD = 3.14159265358979323846 / 180;
    static constexpr double TO_DEG = 180 / 3.14159265358979323846;

    // Into -180..180 degrees.
    static double wrapAngle(double angle);
    static double asRadians(double degrees) { return degrees * TO_RAD; }
    static double asDegrees(double radians) { return radians * TO_DEG; }
    // Angle from the centre of a to the centre of b (objects with x, y, width, height).
    static double angleBetween(rt::Object* a, rt::Object* b, bool asDegrees);
    static double angleBetweenPoints(double ax, double ay, double bx, double by, bool asDegrees);
};
