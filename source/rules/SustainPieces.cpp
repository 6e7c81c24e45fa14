#include "source/rules/SustainPieces.h"

#include <algorithm>
#include <cmath>

int32_t SustainPieces::count(double sustainLength, double stepCrochet, int32_t sectionCount) {
    double steps = std::ceil(sustainLength / stepCrochet);
    if (!(steps > 0) || sectionCount <= 0) return 0; // also NaN, from a zero or broken step length
    double chartSteps = std::min(double(sectionCount) * 16, double(INT32_MAX));
    return int32_t(std::min(steps, chartSteps));
}
