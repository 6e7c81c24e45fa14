#pragma once

#include "runtime/Binding.h"

#include <cstdint>
#include <string>

// Rates hits by timing and turns the play state's counters into full-combo levels, letter ranks and
// the score line. Holds nothing: every call reads the windows, counters, options and save keys afresh.
class Ratings {
    RT_STATIC_CLASS(Ratings)
  public:
    static std::string GenerateLetterRank(double accuracy);
    // "sick" .. "miss" for an offset in ms; the second argument is accepted and ignored.
    static std::string CalculateRating(double noteDiff, double customSafeZone);
    static bool CalculateFullCombo(int32_t level);
    // 5 (MFC) down to 0 (Clear).
    static int32_t CalculateFCRating();
    static std::string CalculateRanking(int32_t score, int32_t scoreDef, int32_t nps, double accuracy);
};
