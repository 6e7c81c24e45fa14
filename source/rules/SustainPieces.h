#pragma once

#include <cstdint>

// How many sustain pieces a held note is built with: one per step of its hold begun (2.5 steps
// make 3), but never more than the chart has steps (16 per section), so a huge or broken hold
// length in a chart cannot make the play state build millions of sprites.
class SustainPieces {
  public:
    static int32_t count(double sustainLength, double stepCrochet, int32_t sectionCount);
};
