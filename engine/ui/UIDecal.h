#pragma once

class FlxSprite;

// Draws a sprite that is no member of a widget (a label, a tick, a cursor) over one of its parts:
// at (x, y), with the part's scroll factor, alpha and cameras, so it shows where the part does.
class UIDecal {
  public:
    static void drawOver(FlxSprite& decal, FlxSprite& part, double x, double y);
};
