#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the unlock flags of weeks and free-play songs ask of the score records: a score at any
// difficulty of the difficulty table (an empty or missing table has none, so such flags fail).
class WeekScores {
  public:
    static int32_t difficultyCount();
    static bool weekScored(int32_t week, int32_t difficulties);
    static bool songScored(const std::string& song, int32_t difficulties);
    // The week flags ("debug", week(\d+)) of a week; any other text passes, song flags included.
    static bool weekFlagsPass(const std::vector<std::string>& flags, int32_t difficulties);
};
