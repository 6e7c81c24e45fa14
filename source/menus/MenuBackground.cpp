/*
 * Makes a menu background sprite, scaled first and centred last.
 */
#include "source/menus/MenuBackground.h"

#include "engine/core/FlxAxes.h"
#include "source/core/OptionalContent.h"

rt::Ref<FlxSprite> MenuBackground::make(const std::string& image) {
    auto bg = rt::make<FlxSprite>(-80);
    OptionalContent::loadImage(*bg, image);
    bg->scrollFactor->set(0, 0.18);
    bg->setGraphicSize(int32_t(bg->width * 1.2));
    // Must come before screenCenter, which uses the hitbox size.
    bg->updateHitbox();
    bg->screenCenter(FlxAxes::XY);
    bg->antialiasing = true;
    return bg;
}
