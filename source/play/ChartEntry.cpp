/*
 * Turns loosely typed array elements into optionals, so a caller can tell an absent value from a
 * real zero.
 */
#include "source/play/ChartEntry.h"

#include <cmath>

std::optional<double> ChartEntry::number(int position) const {
    rt::Value v = entry_.at(position);
    if (!v.isNumber() || !std::isfinite(v.asFloat())) return std::nullopt;
    return v.asFloat();
}

std::optional<int32_t> ChartEntry::integer(int position) const {
    rt::Value v = entry_.at(position);
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isNumber() && std::isfinite(v.asFloat())) return v.asInt();
    return std::nullopt;
}

std::optional<bool> ChartEntry::flag(int position) const {
    rt::Value v = entry_.at(position);
    if (v.isNull()) return std::nullopt;
    // A present value that is not a number or bool, such as text, gives false and not absent; 0.5
    // is cut to 0 and reads false too.
    return integer(position).value_or(0) != 0;
}

std::optional<std::string> ChartEntry::text(int position) const {
    rt::Value v = entry_.at(position);
    if (v.isNull()) return std::nullopt;
    return v.toString();
}
