#pragma once

#include <cstdint>
#include <string>

// Free play's personal-best line: the shown score moves 40 % of the way to the best score each
// frame and snaps once within 10; the accuracy is shown in whole percent.
class ScoreLine {
  public:
    static int32_t nextScore(int32_t shown, int32_t intended);
    // The fraction as whole percent, halves up.
    static int32_t percent(double accuracy);
    static std::string text(int32_t score, int32_t percent);
};
