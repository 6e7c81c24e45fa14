/*
 * Paints a two-colour grid pixel by pixel and can hand it back as a bitmap or wrapped in a new
 * sprite. create passes its arguments to createGrid unchanged, so both follow the same size and
 * colour rules.
 */
#include "engine/scene/FlxGridOverlay.h"

#include "engine/core/FlxG.h"
#include "engine/scene/FlxSprite.h"

#include <algorithm>

rt::Ref<BitmapData> FlxGridOverlay::createGrid(int32_t cw, int32_t ch, int32_t width, int32_t height,
                                               bool alternate, int32_t color1, int32_t color2) {
    // Any negative size takes the game's, while 0 ends up as one pixel.
    if (width < 0) width = FlxG::width;
    if (height < 0) height = FlxG::height;
    cw = std::max(1, cw);
    ch = std::max(1, ch);
    auto out = rt::make<BitmapData>(std::max(1, width), std::max(1, height), true, 0);
    for (int32_t y = 0; y < out->get_height(); ++y)
        for (int32_t x = 0; x < out->get_width(); ++x) {
            int32_t col = x / cw, row = y / ch;
            // With 40x40 cells, pixel (50, 10) is column 1, row 0 and takes color2; (50, 50) is
            // column 1, row 1 and takes color1. Without alternate the row is ignored, which leaves
            // vertical stripes.
            bool first = alternate ? (col + row) % 2 == 0 : col % 2 == 0;
            out->data()[size_t(y) * size_t(out->get_width()) + size_t(x)] = uint32_t(first ? color1 : color2);
        }
    out->touch();
    return out;
}

rt::Ref<FlxSprite> FlxGridOverlay::create(int32_t cw, int32_t ch, int32_t width, int32_t height,
                                          bool alternate, int32_t color1, int32_t color2) {
    auto sprite = rt::make<FlxSprite>();
    sprite->loadGraphic(rt::Value(createGrid(cw, ch, width, height, alternate, color1, color2)));
    return sprite;
}

RT_REFLECT(FlxGridOverlay, "FlxGridOverlay", "flixel.addons.display.FlxGridOverlay") {
    b.staticMethod("create", &FlxGridOverlay::create,
                   {-1, -1, true, int32_t(0xFFE7E6E6), int32_t(0xFFD9D5D5)})
        .staticMethod("createGrid", &FlxGridOverlay::createGrid);
}
