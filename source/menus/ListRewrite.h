#pragma once

#include "runtime/Array.h"

#include <cstdint>
#include <string>
#include <vector>

// The sorting tool's rewrites of the list files. An order is the file positions of the entries
// kept, in their new order. Each rewrite reads what it needs first and writes nothing when a
// read fails; every failure is one log line naming the file, and the result false.
class ListRewrite {
  public:
    static constexpr const char* artBase = "assets/images/campaign-ui-week/week";

    static bool categories(const std::vector<int32_t>& order);
    // Into the category at `position` when its name still matches, else the first of that name.
    static bool songs(const rt::Ref<rt::Array>& sorted, const std::string& category, int32_t position);
    // The weeks with their title art; the list is written last, and a failed write puts back
    // every file already written.
    static bool weeks(const std::vector<int32_t>& order);
};
