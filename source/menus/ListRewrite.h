#pragma once

#include "runtime/Array.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sorting tool's rewrites of the list files. An order is the file positions of the entries
// kept, in their new order. Each rewrite reads what it needs first and writes nothing when a
// read fails; every failure is one log line naming the file, and its reason is the result.
class ListRewrite {
  public:
    static constexpr const char* artBase = "assets/images/campaign-ui-week/week";
    // Why a rewrite failed; none when it was written.
    using Failure = std::optional<std::string>;

    static Failure categories(const std::vector<int32_t>& order);
    // Into the category at `position` when its name still matches, else the first of that name.
    static Failure songs(const rt::Ref<rt::Array>& sorted, const std::string& category, int32_t position);
    // The weeks with their title art, as one unit a kill cannot split (WeekRewrite); a week
    // without an art file takes none along, and the file at its new number goes.
    static Failure weeks(const std::vector<int32_t>& order);
};
