/*
 * Builds gradient images by computing one line of colours and repeating it across the other axis.
 * createGradientBitmapData picks a position for each band along the line, colorAt turns that
 * position into a colour, and mix blends two neighbouring colours. createGradientFlxSprite wraps
 * the same bitmap in a new sprite.
 */
#include "engine/scene/FlxGradient.h"

#include "engine/scene/FlxSprite.h"

#include <algorithm>
#include <cmath>

namespace {
// Blends each 8-bit channel on its own, alpha included. Black to white at 0.5 gives 127.5, rounded
// to 128, so 0xFF808080. t must stay within 0 to 1 or a channel would spill into its neighbour.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) {
        double va = (a >> s) & 0xFF, vb = (b >> s) & 0xFF;
        return uint32_t(std::lround(va + (vb - va) * t)) << s;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

// Needs at least one colour. A single colour returns early because size() - 2 would wrap around
// below.
uint32_t colorAt(const std::vector<int32_t>& colors, double t, bool interpolate) {
    if (colors.size() == 1) return uint32_t(colors[0]);
    double pos = (t > 0 ? std::min(t, 1.0) : 0.0) * double(colors.size() - 1); // NaN reads as 0
    // With three colours, t 0.75 gives pos 1.5, halfway between colours 1 and 2. At t 1 the index
    // is held at 1, so i + 1 stays in range.
    size_t i = std::min(size_t(pos), colors.size() - 2);
    if (!interpolate) return uint32_t(colors[std::min(size_t(std::lround(pos)), colors.size() - 1)]);
    return mix(uint32_t(colors[i]), uint32_t(colors[i + 1]), pos - double(i));
}
} // namespace

rt::Ref<BitmapData> FlxGradient::createGradientBitmapData(int32_t width, int32_t height,
                                                          std::vector<int32_t> colors, int32_t chunkSize,
                                                          int32_t rotation, bool interpolate) {
    auto out = rt::make<BitmapData>(std::max(1, width), std::max(1, height), true, 0);
    // No colours gives a fully transparent image of the requested size.
    if (colors.empty()) return out;
    chunkSize = std::max(1, chunkSize);
    // Negative turns wrap, so -90 becomes 270. Angles other than 90, 180 and 270 run left to
    // right.
    int r = ((rotation % 360) + 360) % 360;
    bool vertical = r == 90 || r == 270, reverse = r == 180 || r == 270;
    int length = vertical ? out->get_height() : out->get_width();
    std::vector<uint32_t> line(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        int band = (i / chunkSize) * chunkSize;
        // Samples the middle of the band, even when the last is cut short: length 10 in chunks of
        // 4 gives 0.2, 0.6 and 0.9.
        double t = (band + std::min(chunkSize, length - band) * 0.5) / length;
        line[size_t(i)] = colorAt(colors, reverse ? 1 - t : t, interpolate);
    }
    uint32_t* px = out->data();
    for (int y = 0; y < out->get_height(); ++y)
        for (int x = 0; x < out->get_width(); ++x)
            px[size_t(y) * size_t(out->get_width()) + size_t(x)] = line[size_t(vertical ? y : x)];
    out->touch();
    return out;
}

rt::Ref<FlxSprite> FlxGradient::createGradientFlxSprite(int32_t width, int32_t height,
                                                        std::vector<int32_t> colors, int32_t chunkSize,
                                                        int32_t rotation, bool interpolate) {
    auto sprite = rt::make<FlxSprite>();
    sprite->loadGraphic(
        rt::Value(createGradientBitmapData(width, height, colors, chunkSize, rotation, interpolate)));
    return sprite;
}

RT_REFLECT(FlxGradient, "FlxGradient", "flixel.util.FlxGradient") {
    b.staticMethod("createGradientBitmapData", &FlxGradient::createGradientBitmapData, {1, 90, true})
        .staticMethod("createGradientFlxSprite", &FlxGradient::createGradientFlxSprite, {1, 90, true});
}
