#pragma once

#include <cstdint>

// The step (a quarter beat) that a song position falls on, counted through the Conductor's
// tempo-change map from the last change at or before it.
class StepTime {
  public:
    // States count a change from its own time on; substates only once the position has passed it.
    enum class Boundary { AtChange, AfterChange };
    static int32_t stepAt(double songPosition, Boundary boundary);
};
