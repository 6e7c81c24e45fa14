#pragma once

#include <cstdint>

// The play state's per-frame drifts, scaled by the frame's length so that 120 updates a second
// move as far as 60 do: a factor applied per 60th of a second becomes factor^(elapsed·60), an
// amount becomes amount × elapsed·60. At exactly 1/60 s each is the plain per-frame rule.
class FrameRates {
  public:
    // Health change of the regen and degen modifiers this frame, seen from player one.
    static double regeneration(double amount, bool opponentPlayer, double elapsed);
    static double drain(double amount, bool opponentPlayer, double elapsed);
    // A zoom easing back to its rest value by 5 % a 60th of a second.
    static double easeZoom(double zoom, double rest, double elapsed);
    // A health icon's width shrinking back to 150 pixels by halves a 60th of a second.
    // By the 32-bit rule: a script can set any width.
    static int32_t iconWidth(double width, double elapsed);
    // The frame's length in 60ths of a second.
    static double frames(double elapsed) { return elapsed * 60; }
};
