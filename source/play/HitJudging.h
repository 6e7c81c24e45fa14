#pragma once

#include <cstdint>
#include <string>

// The judging of one taken note over plain values: which judgement it gets, what that does to the
// judgement counters, the accuracy sum and the score, and the colour of its timing text.
class HitJudging {
  public:
    // The statics the judging counts into.
    struct Counters {
        int32_t sicks = 0, goods = 0, bads = 0, shits = 0, misses = 0;
        bool ss = true;
    };

    // The timing distance rated: |offset|, widened for mines (x1.9) and nukes (x3).
    static double ratedDistance(double offset, bool mine, bool nuke);
    // The rating, then "sick" for a sustain piece, then "miss" when forced (a forced miss wins).
    static std::string judgement(const std::string& rating, bool sustainPiece, bool forcedMiss);
    // Counts a judgement of a counted note.
    static void count(Counters& counters, const std::string& judgement);
    // "shit" and "wayoff" break the combo; a miss counts without resetting it.
    static bool breaksCombo(const std::string& judgement);
    // What the accuracy sum gains: mode 1 the wife3 weight for every note, modes 0 and 2 their
    // table for counted notes (a mine or an uncounted note adds nothing), any other mode nothing.
    static double accuracyGain(const std::string& judgement, int32_t mode, double wife, bool counted);
    // Whole points, rounded half up: the song score uses the multiplier, the plain scores 1.
    static int32_t points(int32_t basePoints, double multiplier);
    // The colour of the timing text.
    static int32_t timingColor(const std::string& judgement);
};
