#pragma once

#include "engine/render/DrawList.h"
#include "runtime/NumberText.h"

#include <algorithm>

// Corners of an axis-aligned quad in order top-left, top-right, bottom-right, bottom-left, showing
// the whole texture.
inline void setQuadRect(QuadVertex (&q)[4], double x, double y, double w, double h) {
    const float xs[4] = {float(x), float(x + w), float(x + w), float(x)};
    const float ys[4] = {float(y), float(y), float(y + h), float(y + h)};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        q[i] = QuadVertex{xs[i], ys[i], us[i], vs[i], {255, 255, 255, 255}, {0, 0, 0, 0}};
}

// Multiplies by an 0xAARRGGBB colour (its alpha too) and an extra alpha; no offset.
inline void setQuadColor(QuadVertex (&q)[4], int32_t argb, double alpha) {
    uint32_t c = uint32_t(argb);
    // NaN passes clamp unchanged: the 32-bit rule converts it.
    auto byte = [](double v) { return uint8_t(rt::floatToInt(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5)); };
    uint8_t mul[4] = {uint8_t((c >> 16) & 0xFF), uint8_t((c >> 8) & 0xFF), uint8_t(c & 0xFF),
                      byte(double(c >> 24) / 255.0 * alpha)};
    for (auto& v : q) {
        std::copy_n(mul, 4, v.mul);
        std::fill_n(v.off, 4, int16_t(0));
    }
}
