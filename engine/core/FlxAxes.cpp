/*
 * Exposes the axis flags to scripts through getters without setters; XY is both bits together,
 * 0x01 | 0x10 = 0x11.
 */
#include "engine/core/FlxAxes.h"

namespace {
int32_t axisX = FlxAxes::X, axisY = FlxAxes::Y, axisXY = FlxAxes::XY, axisNone = FlxAxes::NONE;
}

RT_REFLECT(FlxAxes, "FlxAxes", "flixel.util.FlxAxes") {
    b.staticProperty("X", [] { return axisX; })
        .staticProperty("Y", [] { return axisY; })
        .staticProperty("XY", [] { return axisXY; })
        .staticProperty("NONE", [] { return axisNone; });
}
