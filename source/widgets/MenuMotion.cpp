#include "source/widgets/MenuMotion.h"

#include <algorithm>
#include <cmath>

namespace {
void towards(double& v, double target, double ratio) {
    v += (target - v) * ratio;
}
} // namespace

double MenuMotion::ratio(double elapsed, int fps) {
    // A tuning rate of 0 or less would divide by zero; such a value means "untuned".
    double perFrame = fps > 0 ? baseRatio / (fps / 60.0) : baseRatio;
    perFrame = std::clamp(perFrame, 0.0, 1.0);
    double frames = std::max(elapsed, 0.0) * 60;
    return 1 - std::pow(1 - perFrame, frames);
}

void MenuMotion::glide(const Item& item, Screen screen, double ratio, double& x, double& y) {
    const double scaled = item.targetY * 1.3;
    const double W = screen.width, H = screen.height;
    if (item.itemType == "C-Shape") {
        towards(y, scaled * 65 + H * 0.39, ratio);
        towards(x, std::exp(scaled * 0.8) * 70 + W * 0.1, ratio);
        if (scaled < 0) towards(x, std::exp(-scaled * 0.8) * 70 + W * 0.1, ratio);
        x = std::min(x, W + 30);
    } else if (item.itemType == "Classic") {
        towards(x, item.targetY * 20 + item.groupX, ratio);
        towards(y, scaled * 120 + H * item.groupY, ratio);
    } else if (item.itemType == "D-Shape") {
        towards(y, scaled * 90 + H * 0.45, ratio);
        // The wheel curves left from a quarter of the width; the rows two away from the selection
        // still start on screen, the ones further off leave it.
        towards(x, W * 0.25 - (std::exp(std::abs(scaled * 0.8)) - 1) * 40, ratio);
        x = std::max(x, -900.0);
    } else if (item.itemType == "Vertical") {
        towards(y, scaled * 120 + H * 0.5, ratio);
    }
}
