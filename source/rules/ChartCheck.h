#pragma once

#include "runtime/Record.h"

#include <string>

// Takes the ill-typed parts out of a loaded chart: `notes` that is not a list, a section that is
// not a record, `sectionNotes` that is not a list, a note that is not an array, whose time is not
// a number or whose data is not a whole number from 0. Each is logged once with the file and its
// place, then dropped, so the rules and the play state read only well-typed parts. Short note
// arrays stay: their absent elements read as 0. Values that make the clock or the layout
// meaningless (a tempo, scroll speed or section length not above 0, a lane count past 18) are
// logged and give way to the default; legal but unusual ones are logged and kept. A chart of more
// than 200,000 sections and notes is refused.
class ChartCheck {
  public:
    static void clean(rt::Record& chart, const std::string& path);
    // A chart left without notes is logged and plays as an empty one.
    static void emptyWithoutNotes(rt::Record& chart, const std::string& path);
};
