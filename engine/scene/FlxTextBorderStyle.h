#pragma once

#include "runtime/EnumInfo.h"
#include "runtime/Value.h"

// How FlxText draws a border around its glyphs.
enum class FlxTextBorderStyle { NONE, SHADOW, OUTLINE, OUTLINE_FAST };

const rt::EnumInfo& flxTextBorderStyleEnum();
// Reads an enum value or its index; anything else is NONE.
FlxTextBorderStyle borderStyleFrom(const rt::Value& value);
rt::Value borderStyleValue(FlxTextBorderStyle style);
