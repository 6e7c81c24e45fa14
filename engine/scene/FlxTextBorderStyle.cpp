/*
 * Converts between FlxTextBorderStyle and the runtime's enum values by index, so the names defined
 * here must keep the order of the C++ enum.
 */
#include "engine/scene/FlxTextBorderStyle.h"

const rt::EnumInfo& flxTextBorderStyleEnum() {
    static const rt::EnumInfo& info =
        rt::defineEnum("FlxTextBorderStyle", "flixel.text.FlxText.FlxTextBorderStyle",
                       {{"NONE", 0}, {"SHADOW", 0}, {"OUTLINE", 0}, {"OUTLINE_FAST", 0}});
    return info;
}

namespace {
// Runs the definition during static initialisation instead of on first use.
const bool registered = (flxTextBorderStyleEnum(), true);
}

FlxTextBorderStyle borderStyleFrom(const rt::Value& v) {
    if (auto* e = v.asEnum()) return FlxTextBorderStyle(e->index);
    if (v.isInt()) return FlxTextBorderStyle(v.asInt());
    return FlxTextBorderStyle::NONE;
}

rt::Value borderStyleValue(FlxTextBorderStyle style) {
    return rt::Value(flxTextBorderStyleEnum().create(size_t(style), {}));
}
