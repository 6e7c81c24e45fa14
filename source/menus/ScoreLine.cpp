/*
 * Works out the score and accuracy numbers of the personal-best line and joins them into its text.
 */
#include "source/menus/ScoreLine.h"

#include <cmath>
#include <cstdlib>

// From 0 towards 30 the frames show 12, 19, then 30, as 23 is within 10.
int32_t ScoreLine::nextScore(int32_t shown, int32_t intended) {
    // In doubles: the distance between two Ints can exceed an Int.
    double next = std::floor(shown + 0.4 * (double(intended) - shown));
    if (std::abs(next - intended) <= 10) return intended;
    return int32_t(next);
}

int32_t ScoreLine::percent(double accuracy) {
    double value = std::floor(accuracy * 100 + 0.5);
    // NaN and infinity show as 0.
    if (!std::isfinite(value)) return 0;
    // Clamped first, because casting an out-of-range double is undefined.
    return int32_t(std::fmax(-2147483648.0, std::fmin(2147483647.0, value)));
}

std::string ScoreLine::text(int32_t score, int32_t percent) {
    return "PERSONAL BEST:" + std::to_string(score) + ", " + std::to_string(percent) + "%";
}
