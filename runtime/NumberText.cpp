/*
 * Converts between numbers and text, and from Float to Int, by the script language's rules instead
 * of C++'s. Out-of-range integers wrap to their low 32 bits, and NaN is handled explicitly
 * wherever a plain comparison or cast would mistreat it.
 */
#include "runtime/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace rt {

std::string floatToString(double d) {
    // Handled first because printf would spell these its own way, such as "nan" and "inf".
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

int32_t floatToIntSlow(double d) {
    if (std::isnan(d)) return std::numeric_limits<int32_t>::min();
    if (std::isinf(d)) return 0; // the 64-bit truncation of an infinity has zero low bits
    constexpr double two63 = 9223372036854775808.0, two64 = 18446744073709551616.0;
    // Dropping multiples of 2^64 leaves the low 64 bits unchanged and brings the value into a
    // range that can be cast. For example, 4294967297.0 (2^32 + 1) ends as 1, and 2147483648.0 as
    // -2147483648.
    double t = std::fmod(std::trunc(d), two64);
    uint64_t bits;
    if (t > -two63 && t < two63)
        bits = uint64_t(int64_t(t));
    else
        bits = uint64_t(t < 0 ? t + two64 : t); // exact: such doubles are multiples of 2^11
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

double mathMin(double a, double b) {
    // Comparisons with NaN are false, so without this test the result would depend on the argument
    // order.
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return a < b ? a : b;
}

double mathMax(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
    return a > b ? a : b;
}

// Text after the digits is ignored, so "12px" gives 12. With no digits, as in "" or "0x", it
// returns false and leaves out untouched.
bool parseIntPrefix(const std::string& s, int32_t& out) {
    const char* p = s.c_str();
    while (*p == ' ' || (*p >= 9 && *p <= 13))
        ++p;
    bool neg = false;
    if (*p == '-' || *p == '+') neg = *p++ == '-';
    int64_t v = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        const char* digits = p;
        while (std::isxdigit(static_cast<unsigned char>(*p))) {
            int c = *p++;
            v = (v * 16 + (c <= '9' ? c - '0' : (c | 32) - 'a' + 10)) & 0xffffffffLL;
        }
        if (p == digits) return false;
    } else {
        const char* digits = p;
        // The mask keeps v small enough that v * 10 cannot overflow, while the low 32 bits stay
        // exact: "4294967297" gives 1.
        while (*p >= '0' && *p <= '9')
            v = (v * 10 + (*p++ - '0')) & 0xffffffffffLL;
        if (p == digits) return false;
    }
    uint32_t low = static_cast<uint32_t>(v);
    // Negating as unsigned avoids overflow for "-2147483648", whose low word is its own negation.
    out = static_cast<int32_t>(neg ? 0u - low : low);
    return true;
}

double parseFloatPrefix(const std::string& s) {
    const char* p = s.c_str();
    while (*p == ' ' || (*p >= 9 && *p <= 13))
        ++p;
    char* end = nullptr;
    double d = std::strtod(p, &end);
    if (end == p) return std::numeric_limits<double>::quiet_NaN();
    return d;
}

} // namespace rt
