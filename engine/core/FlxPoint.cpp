#include "engine/core/FlxPoint.h"

#include "runtime/NumberText.h"

#include <limits>

std::string FlxPoint::toString() const {
    return "(x: " + rt::floatToString(x) + " | y: " + rt::floatToString(y) + ")";
}

RT_REFLECT(FlxPoint, "FlxPoint", "flixel.math.FlxPoint") {
    b.ctor<double, double>({0.0, 0.0})
        .field("x", &FlxPoint::x)
        .field("y", &FlxPoint::y)
        .method("set", &FlxPoint::set, {0.0, 0.0})
        .method("add", &FlxPoint::add, {0.0, 0.0})
        .method("subtract", &FlxPoint::subtract, {0.0, 0.0})
        .method("scale", &FlxPoint::scale, {std::numeric_limits<double>::quiet_NaN()})
        .method("copyFrom", &FlxPoint::copyFrom)
        .method("put", &FlxPoint::put)
        .staticMethod("get", &FlxPoint::get, {0.0, 0.0});
}
