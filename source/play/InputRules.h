#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The decisions of one player's input pass over plain values: which hittable notes a press (or a
// release) takes, which near-doubles it throws away, what a pass with stray keys costs, and the
// song position a key event is judged at.
class InputRules {
  public:
    static constexpr double duplicateWindow = 10; // ms: closer notes in one lane are one note
    static constexpr int32_t mashLimit = 5;

    // A note that qualifies for the pass, in the group's order.
    struct Hittable {
        double strumTime;
        int32_t lane;
        bool sustain = false;
    };
    struct Choice {
        std::vector<size_t> candidates; // indices into the hittable list, earliest first
        std::vector<size_t> duplicates; // indices of notes to destroy unscored
        std::array<bool, 4> laneHasCandidate{};
    };
    // At most one candidate per lane: the earliest, except that a note less than 10 ms from the
    // lane's candidate is a duplicate. A head and a sustain piece are never duplicates of each
    // other; that close, the head is the candidate (a press is for heads). Candidates are sorted by strum
    // time, stably, so notes at the same time keep the order in which they became candidates. Lanes outside
    // 0..3 are skipped.
    static Choice choose(const std::vector<Hittable>& hittable);

    // What the pass does once the candidates are known.
    struct Outcome {
        bool hit = false;          // the candidates of the keyed lanes are hit
        bool missEveryKey = false; // each keyed lane counts a miss
        bool raiseMash = false;    // the mash counter rises by one
        bool mashPenalty = false;  // a miss in lane 0 and the red score line
    };
    // `keyed` are the lanes pressed (or released) this frame; releases never count misses.
    static Outcome decide(const std::array<bool, 4>& keyed, const Choice& choice, bool ghostTapping,
                          bool demoMode, int32_t mashViolations, bool isRelease);

    // The song position at the moment of a key event `ageMs` before this frame's update: the
    // frame's position less that age, never before the previous frame's position.
    static double eventPosition(double framePosition, double previousFramePosition, double ageMs);
};
