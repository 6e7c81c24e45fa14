#include "engine/core/FlxRect.h"

#include "runtime/NumberText.h"

#include <algorithm>

bool FlxRect::overlaps(const FlxRect* o) const {
    return o && o->x + o->width > x && o->x < x + width && o->y + o->height > y && o->y < y + height;
}

rt::Ref<FlxRect> FlxRect::intersection(const FlxRect* o) const {
    auto out = rt::make<FlxRect>();
    if (!o) return out;
    double l = std::max(x, o->x), t = std::max(y, o->y);
    double r = std::min(x + width, o->x + o->width), b = std::min(y + height, o->y + o->height);
    if (r > l && b > t) out->set(l, t, r - l, b - t);
    return out;
}

std::string FlxRect::toString() const {
    return "(x: " + rt::floatToString(x) + " | y: " + rt::floatToString(y) +
           " | w: " + rt::floatToString(width) + " | h: " + rt::floatToString(height) + ")";
}

RT_REFLECT(FlxRect, "FlxRect", "flixel.math.FlxRect") {
    b.ctor<double, double, double, double>({0.0, 0.0, 0.0, 0.0})
        .field("x", &FlxRect::x)
        .field("y", &FlxRect::y)
        .field("width", &FlxRect::width)
        .field("height", &FlxRect::height)
        .property("left", &FlxRect::get_left)
        .property("top", &FlxRect::get_top)
        .property("right", &FlxRect::get_right)
        .property("bottom", &FlxRect::get_bottom)
        .property("isEmpty", &FlxRect::get_isEmpty)
        .method("set", &FlxRect::set, {0.0, 0.0, 0.0, 0.0})
        .method("copyFrom", &FlxRect::copyFrom)
        .method("overlaps", &FlxRect::overlaps)
        .method("containsPoint", &FlxRect::containsPoint)
        .method("intersection", &FlxRect::intersection)
        .method("put", &FlxRect::put)
        .staticMethod("get", &FlxRect::get, {0.0, 0.0, 0.0, 0.0});
}
