#pragma once

class FlxObject;

// Where the mouse is relative to the UI widgets: each object is tested on every camera it draws
// on, with its own scroll factor, so a panel fixed on screen is hit where it is drawn.
class UIPointer {
  public:
    static bool over(FlxObject& object);
    static bool justPressed();
    static bool pressed();
    static bool justReleased();
};
