#pragma once

#include "runtime/Binding.h"

#include <cstdint>

// Numeric helpers of the scoring rules: display rounding, the error function, the wife3 accuracy
// curve and counts over the notes of the current chart.
class HelperFunctions {
    RT_STATIC_CLASS(HelperFunctions)
  public:
    // Rounds to the given count of decimals, halves upward, in floating point throughout.
    static double truncateFloat(double number, int32_t precision);

    // Coefficients of the Abramowitz-Stegun 7.1.26 approximation (absolute error below 1.5e-7).
    static double a1, a2, a3, a4, a5, p;
    static double erf(double x);

    // Entries of the played chart (PlayState.SONG) whose note data is 0 or less, and those above 0.
    static int32_t getNotes();
    static int32_t getHolds();
    static int32_t getMapMaxScore();

    // Accuracy weight of a hit, 1 down to -5.5. Early and late hits weigh alike; the timing scale
    // argument is accepted for callers but the curve is fixed at scale 1.
    static double wife3(double maxms, double ts);

  private:
    template <class Visit> static void forEachEntry(Visit visit);
};
