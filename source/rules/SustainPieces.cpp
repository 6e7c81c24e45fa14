#include "source/rules/SustainPieces.h"

#include <algorithm>
#include <cmath>

double SustainPieces::begun(double sustainLength, double stepCrochet) {
    double whole = std::floor(sustainLength / stepCrochet);
    if (std::isinf(whole)) return whole; // a zero step: endless, the chart bounds it
    if (!(whole >= 0)) return 0;         // negative, or NaN from a broken step length
    return sustainLength - whole * stepCrochet >= leastRemainder ? whole + 1 : whole;
}

int32_t SustainPieces::count(double sustainLength, double stepCrochet, int32_t sectionCount) {
    double steps = begun(sustainLength, stepCrochet);
    if (!(steps > 0) || sectionCount <= 0) return 0;
    double chartSteps = std::min(double(sectionCount) * 16, double(INT32_MAX));
    return int32_t(std::min(steps, chartSteps));
}
