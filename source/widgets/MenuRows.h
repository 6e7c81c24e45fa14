#pragma once

#include "runtime/Array.h"

#include <cstdint>
#include <string>

class Alphabet;
class FlxTypedGroup;

// The menus' column of Alphabet rows: the cursor wraps at both ends, each row's slot is its index
// less the cursor's, and the selected row is the only one at full opacity.
class MenuRows {
  public:
    static constexpr double dimmed = 0.6;
    // Rows this many slots or fewer from the chosen one move and are drawn; the window shows ten.
    static constexpr int32_t nearRows = 12;
    // Below 0 the last row, at or past the count the first: a step of one wraps.
    static int32_t move(int32_t selected, int32_t step, int32_t count);
    // Puts a row in its slot (its place less the cursor's), at full opacity only in slot 0.
    static void place(Alphabet& row, int32_t slot);
    // Rows far outside the window stand still until they come near: a list of thousands would
    // otherwise move every letter of every row each frame.
    static void highlight(FlxTypedGroup& rows, int32_t selected);
    // One bold row per text, in a column from y 30 at 70 pixels apart, each gliding to its slot.
    static void fill(FlxTypedGroup& rows, const rt::Array& texts);
    // The fixed scroll sound at 0.4, then move and highlight; the new selection.
    static int32_t scroll(FlxTypedGroup& rows, int32_t selected, int32_t step, const std::string& sound);
};
