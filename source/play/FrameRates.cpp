/*
 * Scales per-frame changes by elapsed time so that the result does not depend on the update rate.
 */
#include "source/play/FrameRates.h"

#include "runtime/NumberText.h"

#include <cmath>

double FrameRates::regeneration(double amount, bool opponentPlayer, double elapsed) {
    return (opponentPlayer ? -1 : 1) * amount / 600000 * frames(elapsed);
}

double FrameRates::drain(double amount, bool opponentPlayer, double elapsed) {
    return -(opponentPlayer ? -1 : 1) * amount / 700000 * frames(elapsed);
}

double FrameRates::easeZoom(double zoom, double rest, double elapsed) {
    return rest + (zoom - rest) * std::pow(0.95, frames(elapsed));
}

// Only the excess over 150 shrinks: 190 becomes 170 after 1/60 s and 160 after 1/30 s.
int32_t FrameRates::iconWidth(double width, double elapsed) {
    return rt::floatToInt(150 + (width - 150) * std::pow(0.5, frames(elapsed)));
}
