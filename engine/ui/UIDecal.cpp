/*
 * Each call overwrites the decal's position, scroll factor and alpha; a part without cameras of
 * its own leaves the decal's cameras unchanged.
 */
#include "engine/ui/UIDecal.h"

#include "engine/scene/FlxSprite.h"

void UIDecal::drawOver(FlxSprite& decal, FlxSprite& part, double x, double y) {
    decal.x = x;
    decal.y = y;
    decal.scrollFactor->copyFrom(part.scrollFactor.get());
    decal.set_alpha(part.get_alpha());
    if (part.hasOwnCameras()) decal.set_cameras(part.getCameras());
    decal.draw();
}
