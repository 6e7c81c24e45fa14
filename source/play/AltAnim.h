#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <string>

// The alternative singing animation of the opponent for a note the computer plays: the note's
// own number, which the section can raise; 1 gives "-alt", 2 and up "-2alt" and so on.
class AltAnim {
  public:
    struct Choice {
        int32_t altNum = 0;
        std::string suffix;
    };
    // section: the chart section at floor(curStep / 16), null when there is none.
    static Choice forNote(bool altNote, int32_t noteAltNum, const rt::Value& section);
};
