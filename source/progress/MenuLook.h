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
    // The selected row's description and the multiplier, each in a band the rows never cross: the
    // rows stand 120 (modifiers) or 156 (options) apart and labels run wider than half the screen,
    // so the texts go between the row above the selection and the selected one, and between the
    // two rows above it.
    static rt::Ref<FlxText> descriptionText(const std::string& text);
    static rt::Ref<FlxText> multiplierText();
};
