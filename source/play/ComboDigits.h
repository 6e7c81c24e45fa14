#pragma once

#include <cstdint>
#include <vector>

// Where the combo's digits pop up: every decimal digit, at least three with leading zeros, each
// 43 px right of the last, the first 90 px left of the anchor.
class ComboDigits {
  public:
    static constexpr double spacing = 43;
    static constexpr double firstOffset = -90;

    static std::vector<int32_t> digits(int32_t combo);
    static double x(double anchorX, int32_t place);
    // Shown from a combo of 10 and right after a break (0); hidden for 1 to 9.
    static bool shown(int32_t combo);
};
