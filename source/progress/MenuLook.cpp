/*
 * Builds the background and texts shared by the option screens; every call makes a new object,
 * which the caller has to add to its state.
 */
#include "source/progress/MenuLook.h"

#include "engine/core/FlxAxes.h"

rt::Ref<FlxSprite> MenuLook::tintedBackground(int32_t tint) {
    auto bg = rt::make<FlxSprite>(0, 0, rt::Value(background));
    bg->set_color(tint);
    bg->setGraphicSize(int32_t(bg->width * 1.1));
    // Needed between scaling and centring: setGraphicSize changes the scale, and screenCenter
    // works from the width and height that updateHitbox refreshes. A 1280 wide image becomes 1408.
    bg->updateHitbox();
    bg->screenCenter(FlxAxes::XY);
    bg->antialiasing = true;
    return bg;
}

rt::Ref<FlxText> MenuLook::outlinedText(double x, double y, double fieldWidth, const std::string& text,
                                        int32_t size, const char* alignment) {
    auto t = rt::make<FlxText>(x, y, fieldWidth, text, size);
    t->setFormat(font, size, int32_t(0xFFFFFFFF), rt::Value(alignment),
                 borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
    t->scrollFactor->set(0, 0);
    return t;
}

rt::Ref<FlxText> MenuLook::descriptionText(const std::string& text) {
    return outlinedText(700, 274, 560, text, 24, "left");
}

rt::Ref<FlxText> MenuLook::multiplierText() {
    return outlinedText(800, 118, 0, "", 40, "right");
}
