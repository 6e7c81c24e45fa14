#pragma once

#include "runtime/Record.h"

#include <string>

// Takes the ill-typed parts out of a loaded chart: `notes` that is not a list, a section that is
// not a record, `sectionNotes` that is not a list, a note that is not an array or whose time or
// data is not a number, a tempo that is not a finite number. Each is logged once with the file and
// its place, then dropped, so the rules and the play state read only well-typed parts. Short note
// arrays stay: their absent elements read as 0.
class ChartCheck {
  public:
    static void clean(rt::Record& chart, const std::string& path);
};
