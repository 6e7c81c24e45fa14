#pragma once

#include "runtime/Value.h"

#include <optional>
#include <string>

// The readers of a marked-up dialogue line: tokens written as delimiter, value, delimiter, read in
// place from the rest of the line, and the four kinds of value a token holds. Absent values are null.
class DialogueFileValues {
  public:
    // The value of the token delimited by `delimiter` at the start of `rest`; `rest` loses the
    // token (two characters for a missing one, never more than it holds) and is trimmed.
    static std::optional<std::string> readToken(std::string& rest, char delimiter);

    // Int: optional blanks and sign, "0x" hexadecimal or decimal digits; null without a digit.
    static rt::Value wholeNumber(const std::optional<std::string>& text);
    // Float: the longest leading decimal number; not-a-number when there is none.
    static rt::Value decimal(const std::optional<std::string>& text);
    // Int colour from "#RRGGBB", "0xAARRGGBB" or a colour name; null otherwise.
    static rt::Value colour(const std::optional<std::string>& text);
    // True exactly for "true".
    static rt::Value flag(const std::optional<std::string>& text);

    // The numbers a box takes from its file: each has a range, and a value outside it (or not a
    // number) would stall the box for ever or hide it, so it takes the fallback.
    struct Range {
        const char* key;
        double low, high, fallback;
    };
    // The number the record holds under range.key when it lies in the range; otherwise the
    // fallback, with one log line naming the file (null, an absent or unreadable whole number,
    // takes it quietly).
    static double inRange(const rt::Value& record, const Range& range, const std::string& file);
};

// What each number of a dialogue file may be. Times are seconds, fade counts steps of a fade
// (0 would be a timer that never stops), line delays and durations steps of the writing speed.
namespace DialogueRanges {
using Range = DialogueFileValues::Range;
inline constexpr Range backgroundA{"backgroundColorA", 0, 255, 0}, backgroundR{"backgroundColorR", 0, 255, 0},
    backgroundG{"backgroundColorG", 0, 255, 0}, backgroundB{"backgroundColorB", 0, 255, 0},
    boxVolume{"musicVolume", 0, 100, 0}, characterScale{"characterScale", 0, 10, 1},
    fadeInTime{"fadeInTime", 0, 10, 0.83}, fadeInLoop{"fadeInLoop", 1, 100, 5},
    fadeOutTime{"fadeOutTime", 0, 10, 0.2}, fadeOutLoop{"fadeOutLoop", 1, 100, 5},
    bgFIT{"bgFIT", 0, 10, 0.08}, bfFIL{"bfFIL", 1, 100, 4};
inline constexpr Range fontScale{"fontscale", 1, 512, 32}, lineVolume{"musicVolume", 0, 100, 0},
    shakeAmount{"shakeAmount", 0, 1, 0}, shakeDuration{"shakeDuration", 0, 1000, 0},
    shakeDelay{"shakeDelay", 0, 1000, 0}, flashDuration{"flashDuration", 0, 1000, 0},
    flashDelay{"flashDelay", 0, 1000, 0}, writingSpeed{"writingSpeed", 0, 1, 0},
    skipAfter{"skipAfter", 0, 1000, 0};
} // namespace DialogueRanges
