/*
 * Wraps angles and measures the direction from one point or object to another, in radians unless
 * degrees are asked for.
 */
#include "engine/fx/FlxAngle.h"

#include "runtime/Error.h"

#include <cmath>

// fmod keeps the sign and leaves a value within one turn of zero, so a single correction is
// enough: 270 becomes -90 and -270 becomes 90. Both 180 and -180 stay as they are.
double FlxAngle::wrapAngle(double angle) {
    double a = std::fmod(angle, 360);
    if (a > 180)
        a -= 360;
    else if (a < -180)
        a += 360;
    return a;
}

double FlxAngle::angleBetweenPoints(double ax, double ay, double bx, double by, bool degrees) {
    double r = std::atan2(by - ay, bx - ax);
    return degrees ? r * TO_DEG : r;
}

double FlxAngle::angleBetween(rt::Object* a, rt::Object* b, bool degrees) {
    if (!a || !b) throw rt::Error("FlxAngle.angleBetween: both objects must be given");
    // Position and size are read by field name, so the objects need no common base beyond
    // rt::Object.
    auto centre = [](rt::Object* o, const char* pos, const char* size) {
        return o->getField(pos).asFloat() + o->getField(size).asFloat() / 2;
    };
    return angleBetweenPoints(centre(a, "x", "width"), centre(a, "y", "height"), centre(b, "x", "width"),
                              centre(b, "y", "height"), degrees);
}

RT_REFLECT(FlxAngle, "FlxAngle", "flixel.math.FlxAngle") {
    b.staticField("TO_RAD", &FlxAngle::TO_RAD)
        .staticField("TO_DEG", &FlxAngle::TO_DEG)
        .staticMethod("wrapAngle", &FlxAngle::wrapAngle)
        .staticMethod("asRadians", &FlxAngle::asRadians)
        .staticMethod("asDegrees", &FlxAngle::asDegrees)
        .staticMethod("angleBetween", &FlxAngle::angleBetween, {false})
        .staticMethod("angleBetweenPoints", &FlxAngle::angleBetweenPoints, {false});
}
