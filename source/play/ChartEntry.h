#pragma once

#include "runtime/Array.h"

#include <optional>
#include <string>

// Reads one note entry of a chart by position. An element is present when the array reaches it
// and it is not null; numbers that are not finite read as absent, so a broken time or hold
// length cannot reach the clock or the piece count.
class ChartEntry {
  public:
    explicit ChartEntry(const rt::Array& entry) : entry_(entry) {}

    std::optional<double> number(int position) const;
    double number(int position, double absent) const { return number(position).value_or(absent); }
    // A flag is set when the value read as an integer is not 0; true counts as 1.
    std::optional<bool> flag(int position) const;
    bool flag(int position, bool absent) const { return flag(position).value_or(absent); }
    // The value as an integer: true 1, false 0, a number cut toward zero; absent for other kinds.
    std::optional<int32_t> integer(int position) const;
    std::optional<std::string> text(int position) const;

  private:
    const rt::Array& entry_;
};
