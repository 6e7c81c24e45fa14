#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Floats as text: up to 15 significant digits, no trailing zeros ("%.15g").
std::string floatToString(double d);
// Float to Int: the low 32 bits of the 64-bit truncation; NaN gives -2147483648. Values that fit
// an Int (nearly every call) take the plain conversion; the rest go through the full rule.
int32_t floatToIntSlow(double d);
inline int32_t floatToInt(double d) {
    // Both comparisons fail for NaN, which takes the slow path.
    if (d > -2147483649.0 && d < 2147483648.0) return static_cast<int32_t>(d);
    return floatToIntSlow(d);
}
// Int + Int as the script language adds: wraps at 32 bits instead of overflowing.
inline int32_t wrappingAdd(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) + uint32_t(b));
}
// Math.min / Math.max: NaN wins.
double mathMin(double a, double b);
double mathMax(double a, double b);
// Std.parseInt / Std.parseFloat: a leading number in the text, or null-equivalent (nullopt).
bool parseIntPrefix(const std::string& s, int32_t& out);
double parseFloatPrefix(const std::string& s);

} // namespace rt
