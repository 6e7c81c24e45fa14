#pragma once

#include "engine/input/FlxInput.h"
#include "engine/input/FlxInputManager.h"

union SDL_Event;

// The mouse in game coordinates (screenX/screenY) and in the world of the default camera (x/y).
class FlxMouse : public FlxInputManager {
    RT_CLASS(FlxMouse)
  public:
    bool enabled = true;
    double screenX = 0;
    double screenY = 0;
    double x = 0;
    double y = 0;
    // Wheel steps this frame: positive away from the user.
    int32_t wheel = 0;

    bool get_visible() const { return visible_; }
    bool set_visible(bool v);

    bool get_pressed() const { return left_.pressed(); }
    bool get_justPressed() const { return left_.justPressed(); }
    bool get_justReleased() const { return left_.justReleased(); }
    bool get_pressedRight() const { return right_.pressed(); }
    bool get_justPressedRight() const { return right_.justPressed(); }
    bool get_justReleasedRight() const { return right_.justReleased(); }
    bool get_pressedMiddle() const { return middle_.pressed(); }
    bool get_justPressedMiddle() const { return middle_.justPressed(); }
    bool get_justReleasedMiddle() const { return middle_.justReleased(); }
    // By button id: FlxMouseButtonID LEFT -1, MIDDLE -2, RIGHT -3.
    bool checkButton(int32_t buttonID, int32_t status) const;

    // {x, y} in a camera's world (the default camera when null) or on its screen.
    rt::Value getWorldPosition(rt::Object* camera);
    rt::Value getScreenPosition(rt::Object* camera);
    // Whether the pointer is over an object's box as that camera shows it.
    bool overlaps(rt::Object* object, rt::Object* camera);

    // Window pixels map to game pixels through this letterbox (the window may be resized).
    void setWindowTransform(double offsetX, double offsetY, double scale);
    bool handleEvent(const SDL_Event& e);
    void update() override;
    void reset() override;

  private:
    struct View {
        double x, y;
    };
    View toCamera(rt::Object* camera) const;
    void moveTo(double windowX, double windowY);
    FlxInput left_, right_, middle_;
    bool visible_ = true;
    int32_t wheelPending_ = 0;
    double offsetX_ = 0, offsetY_ = 0, scale_ = 1;
};
