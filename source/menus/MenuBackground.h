#pragma once

#include "engine/scene/FlxSprite.h"

// The menus' full-screen background: the image a fifth larger than the screen, centred, drifting
// with 0.18 of the camera's vertical scroll only.
class MenuBackground {
  public:
    static rt::Ref<FlxSprite> make(const std::string& image);
};
