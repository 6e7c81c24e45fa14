#pragma once

#include "engine/scene/FlxText.h"

#include <string>

// The pieces the options and modifier screens share: the tinted full-screen background and the
// outlined white text of their multiplier and descriptions.
class MenuLook {
  public:
    static constexpr const char* background = "assets/images/menuDesat.png";
    static constexpr const char* font = "assets/fonts/vcr.ttf";

    // menuDesat tinted, a tenth wider than the screen and centred on it, smoothed.
    static rt::Ref<FlxSprite> tintedBackground(int32_t tint);
    // White vcr text with a black outline, fixed to the screen.
    static rt::Ref<FlxText> outlinedText(double x, double y, double fieldWidth, const std::string& text,
                                         int32_t size, const char* alignment);
};
