#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "source/input/Platform.h"

// A key cap with a short label: a fixed text, or the name of the key (or pad button) that the first
// player has bound to a control, so on-screen hints show the player's own binding.
class BzlButton : public FlxTypedSpriteGroup {
    RT_CLASS(BzlButton)
  public:
    static constexpr const char* capImage = "assets/images/keycap.png";

    rt::Ref<FlxSprite> buttonImage;
    rt::Ref<FlxText> text;

    // The platform does not change the picture: every platform shares one cap.
    BzlButton(double x, double y, Platform platform, const std::string& label, bool showBoundKey);
};
