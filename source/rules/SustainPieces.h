#pragma once

#include <cstdint>

// How many sustain pieces a held note is built with: one per step of its hold begun (2.5 steps
// make 3), but never more than the chart has steps (16 per section), so a huge or broken hold
// length in a chart cannot make the play state build millions of sprites. A remainder under
// 1 ms begins no piece: a 341 ms hold at 132 bpm is three pieces, not a fourth covering 0.1 ms
// past the tail the player sees.
class SustainPieces {
  public:
    static constexpr double leastRemainder = 1; // ms

    // The steps begun, before the chart's bound; 0 for a broken length or step.
    static double begun(double sustainLength, double stepCrochet);
    static int32_t count(double sustainLength, double stepCrochet, int32_t sectionCount);
};
