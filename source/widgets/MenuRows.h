#pragma once

#include "runtime/Array.h"

#include <cstdint>
#include <string>

class FlxTypedGroup;

// The menus' column of Alphabet rows: the cursor wraps at both ends, each row's slot is its index
// less the cursor's, and the selected row is the only one at full opacity.
class MenuRows {
  public:
    static constexpr double dimmed = 0.6;
    // Below 0 the last row, at or past the count the first: a step of one wraps.
    static int32_t move(int32_t selected, int32_t step, int32_t count);
    static void highlight(FlxTypedGroup& rows, int32_t selected);
    // One bold row per text, in a column from y 30 at 70 pixels apart, each gliding to its slot.
    static void fill(FlxTypedGroup& rows, const rt::Array& texts);
    // The fixed scroll sound at 0.4, then move and highlight; the new selection.
    static int32_t scroll(FlxTypedGroup& rows, int32_t selected, int32_t step, const std::string& sound);
};
