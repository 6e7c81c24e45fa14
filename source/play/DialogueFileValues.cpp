/*
 * Cuts delimited tokens off the front of a dialogue line, turns their text into runtime values,
 * and checks a record's numbers against a range. readToken shortens the string it is given, so
 * callers must ask for tokens in the order they were written. The two number converters take the
 * longest prefix that fits and ignore what follows, while inRange works on a finished record and
 * replaces what is missing or out of bounds.
 */
#include "source/play/DialogueFileValues.h"

#include "engine/fx/FlxColor.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// With '*', the text "*80* =1=" yields "80", drops four characters (the value and its two
// delimiters) and leaves "=1=". Without a closing delimiter the value runs to the end of the line.
std::optional<std::string> DialogueFileValues::readToken(std::string& rest, char delimiter) {
    std::optional<std::string> value;
    size_t first = rest.find(delimiter);
    if (first != std::string::npos) {
        size_t second = rest.find(delimiter, first + 1);
        value = rest.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    size_t drop = (value ? value->size() : 0) + 2;
    // The bound check is needed because substr throws when the start lies past the end, as for
    // ":bf", where drop is 4 and the size 3.
    rest = std::string(
        CoolUtil::trim(drop < rest.size() ? std::string_view(rest).substr(drop) : std::string_view()));
    return value;
}

rt::Value DialogueFileValues::wholeNumber(const std::optional<std::string>& text) {
    if (!text) return rt::Value();
    const std::string& s = *text;
    size_t i = 0;
    while (i < s.size() && blank(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    int64_t value = 0;
    size_t digits = 0;
    for (; i < s.size(); ++i, ++digits) {
        // The cast keeps bytes above 127 from reaching tolower as negative numbers, which is
        // undefined.
        char c = char(std::tolower(uint8_t(s[i])));
        int d = digit(c) ? c - '0' : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) break;
        // Wraps like a 32-bit integer instead of overflowing.
        value = (value * base + d) & 0xFFFFFFFF;
    }
    if (digits == 0) return rt::Value();
    // "4294967295" is held as 0xFFFFFFFF and comes out as -1.
    int32_t result = int32_t(uint32_t(value));
    // Negating in 64 bits avoids overflow for -2147483648, which maps back to itself.
    return rt::Value(negative ? int32_t(-int64_t(result)) : result);
}

rt::Value DialogueFileValues::decimal(const std::optional<std::string>& text) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!text) return rt::Value(nan);
    const std::string& s = *text;
    size_t i = 0;
    while (i < s.size() && blank(s[i]))
        ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissa = 0;
    while (i < s.size() && digit(s[i]))
        ++i, ++mantissa;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && digit(s[i]))
            ++i, ++mantissa;
    }
    if (mantissa == 0) return rt::Value(nan);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // An exponent counts only with a digit behind it: "2e+" reads as 2, "1.5e3x" as 1500.
        if (j < s.size() && digit(s[j])) {
            while (j < s.size() && digit(s[j]))
                ++j;
            i = j;
        }
    }
    // strtod sees only the slice scanned above, so forms it would accept by itself, such as "inf"
    // or hexadecimal, do not get through.
    return rt::Value(std::strtod(s.substr(start, i - start).c_str(), nullptr));
}

rt::Value DialogueFileValues::colour(const std::optional<std::string>& text) {
    return text ? FlxColor::fromString(std::string(CoolUtil::trim(*text))) : rt::Value();
}

// An absent token gives false rather than null, and blanks are not trimmed, so " true" is false.
rt::Value DialogueFileValues::flag(const std::optional<std::string>& text) {
    return rt::Value(text && *text == "true");
}

double DialogueFileValues::inRange(const rt::Value& record, const Range& range, const std::string& file) {
    rt::Value value = record.isRecord() ? record.asRecord()->get(range.key) : rt::Value();
    if (value.isNull()) return range.fallback;
    // A value of another type becomes NaN, which fails both comparisons below and so ends in the
    // logged fallback.
    const double number = value.isNumber() ? value.asFloat() : NAN;
    if (number >= range.low && number <= range.high) return number;
    std::string line = file + ": " + range.key + " " + rt::floatToString(number) + " is not a number from " +
                       rt::floatToString(range.low) + " to " + rt::floatToString(range.high) + "; using " +
                       rt::floatToString(range.fallback);
    if (rt::LogOnce::first(line)) RT_LOG(line);
    return range.fallback;
}
