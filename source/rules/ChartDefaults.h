#pragma once

#include "runtime/Record.h"

// Fills the presentation keys that a chart file leaves out (a key holding null counts as left
// out), from the song's name and what earlier rules set; the order matters, since gf and isSpooky
// read the filled stage and mania the filled preferredNoteAmount.
class ChartDefaults {
  public:
    static void fill(rt::Record& chart);
};
