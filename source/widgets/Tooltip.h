#pragma once

#include "source/widgets/BzlButton.h"

// An on-screen hint: a key cap with a line of description to its right.
class Tooltip : public FlxTypedSpriteGroup {
    RT_CLASS(Tooltip)
  public:
    static constexpr double gap = 10;

    rt::Ref<BzlButton> keycap;
    rt::Ref<FlxText> text;

    Tooltip(double x, double y, const std::string& label, const std::string& description,
            Platform platform = Platform::Keyboard, bool showBoundKey = false);
};
