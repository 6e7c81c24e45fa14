/*
 * Runs a colour transform over one packed pixel and registers the class for scripts. The pixel is
 * split into four bytes, each goes through the same helper with its own multiplier and offset, and
 * the results are packed again, so no channel affects another.
 */
#include "engine/render/ColorTransform.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {
// Rounds down, then limits to a byte: 201 * 0.5 + 10 gives 110.5 and so 110, while 200 * 2 stops
// at 255. NaN passes through the clamp, so the mask bounds whatever the conversion makes of it.
uint32_t channel(uint32_t v, double mul, double off) {
    return uint32_t(rt::floatToInt(std::clamp(std::floor(double(v) * mul + off), 0.0, 255.0))) &
           0xFF; // NaN too
}
} // namespace

uint32_t ColorTransform::apply(uint32_t p) const {
    uint32_t a = channel(p >> 24, alphaMultiplier, alphaOffset);
    uint32_t r = channel((p >> 16) & 0xFF, redMultiplier, redOffset);
    uint32_t g = channel((p >> 8) & 0xFF, greenMultiplier, greenOffset);
    uint32_t b = channel(p & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

RT_REFLECT(ColorTransform, "ColorTransform", "openfl.geom.ColorTransform") {
    // Same defaults as the C++ constructor, so one made without arguments is the identity in
    // scripts too.
    b.ctor<double, double, double, double, double, double, double, double>(
         {1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0})
        .field("redMultiplier", &ColorTransform::redMultiplier)
        .field("greenMultiplier", &ColorTransform::greenMultiplier)
        .field("blueMultiplier", &ColorTransform::blueMultiplier)
        .field("alphaMultiplier", &ColorTransform::alphaMultiplier)
        .field("redOffset", &ColorTransform::redOffset)
        .field("greenOffset", &ColorTransform::greenOffset)
        .field("blueOffset", &ColorTransform::blueOffset)
        .field("alphaOffset", &ColorTransform::alphaOffset);
}
