#pragma once

#include "runtime/Array.h"
#include "runtime/Record.h"

#include <optional>
#include <string>
#include <vector>

// The rows of the options screen and how they meet the options record: the fixed table of entries
// (name, desc, intName, value, and on the numeric rows amount, min, max, defAmount, precision), the
// mask that hides rows, and the record written back.
class OptionTable {
  public:
    // The 35 entries in row order; the judgement row's top is the last line of the pack list.
    static rt::Ref<rt::Array> build(size_t judgementPacks);
    // The entries whose intName the mask does not set false (or 0); a null mask keeps all.
    static rt::Ref<rt::Array> masked(const rt::Array& entries, const rt::Value& mask);
    // Loads each entry that is not ignored from the options record and maps it by intName. A number
    // becomes the amount, and the value tells whether it differs from the default.
    static void fill(const rt::Array& entries, const rt::Record& options, rt::Record& mapped);
    // The options record to write: the current one without the dance-mode flag, with what the
    // screen edits set over it, so keys the screen never shows survive a save.
    static rt::Ref<rt::Record> saved(const rt::Record& current, const rt::Record& mapped,
                                     int32_t preferredSave);
    // The text a numeric row shows for its amount instead of the number, if any.
    static std::optional<std::string> numberName(const std::string& intName, double amount,
                                                 const std::vector<std::string>& judgementPacks);
};
