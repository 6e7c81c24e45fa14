/*
 * Turns SDL mouse events into button states, wheel steps and a pointer position, first in game
 * pixels and then in camera coordinates. Events change screenX, screenY and the buttons as they
 * arrive, while wheel, x and y change in update(), which is meant to run once a frame. Position
 * queries share toCamera(), which undoes the camera's place and zoom; the world query then adds
 * the scroll. Cameras and objects are read through reflected fields, with a fallback for a value
 * that is not a number.
 */
#include "engine/input/FlxMouse.h"

#include "runtime/Record.h"
#include "runtime/Registry.h"

#include <SDL2/SDL.h>

namespace {

// The default camera, through reflection so the mouse needs no scene headers.
rt::Object* defaultCamera() {
    // Null when the class, the static or its getter is absent; callers then work in plain game
    // coordinates.
    const rt::ClassInfo* g = rt::Registry::findClass("FlxG");
    const rt::StaticMember* cam = g ? g->findStatic("camera") : nullptr;
    return cam && cam->get ? cam->get().asObject() : nullptr;
}

double num(rt::Object* o, const char* field, double fallback) {
    rt::Value v = o->getField(field);
    return v.isNumber() ? v.asFloat() : fallback;
}

double axis(rt::Object* o, const char* field, const char* part, double fallback) {
    rt::Value v = o->getField(field);
    rt::Value p = v.get(part);
    return p.isNumber() ? p.asFloat() : fallback;
}

} // namespace

bool FlxMouse::set_visible(bool v) {
    visible_ = v;
    // Before the video subsystem is up only the flag is recorded, since SDL has no cursor to show
    // or hide yet.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(v ? SDL_ENABLE : SDL_DISABLE);
    return v;
}

bool FlxMouse::checkButton(int32_t buttonID, int32_t status) const {
    switch (buttonID) {
    case -1:
        return left_.check(status);
    case -2:
        return middle_.check(status);
    case -3:
        return right_.check(status);
    default:
        return false;
    }
}

void FlxMouse::setWindowTransform(double offsetX, double offsetY, double scale) {
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    // moveTo() divides by the scale, so zero, a negative number or NaN becomes 1.
    scale_ = scale > 0 ? scale : 1;
}

void FlxMouse::moveTo(double windowX, double windowY) {
    // With offset 100 and scale 2, window x 500 gives (500 - 100) / 2 = 200. A pointer over the
    // letterbox bars gives values outside the game area; nothing clamps them.
    screenX = (windowX - offsetX_) / scale_;
    screenY = (windowY - offsetY_) / scale_;
}

// Zoom is about the camera's centre, as the renderer draws it.
FlxMouse::View FlxMouse::toCamera(rt::Object* camera) const {
    if (!camera) return {screenX, screenY};
    double zoom = num(camera, "zoom", 1);
    // Guards the division below.
    if (zoom == 0) zoom = 1;
    double w = num(camera, "width", 0), h = num(camera, "height", 0);
    // For a camera at x 0, 1280 wide with zoom 2, screenX 960 gives (960 - 640) / 2 + 640 = 800,
    // while the centre, 640, stays put.
    return {(screenX - num(camera, "x", 0) - w / 2) / zoom + w / 2,
            (screenY - num(camera, "y", 0) - h / 2) / zoom + h / 2};
}

rt::Value FlxMouse::getScreenPosition(rt::Object* camera) {
    View v = toCamera(camera ? camera : defaultCamera());
    return rt::Value(rt::Record::of({{"x", v.x}, {"y", v.y}}));
}

rt::Value FlxMouse::getWorldPosition(rt::Object* camera) {
    if (!camera) camera = defaultCamera();
    View v = toCamera(camera);
    if (camera) {
        // Added after the zoom is undone, because scroll is measured in world units.
        v.x += axis(camera, "scroll", "x", 0);
        v.y += axis(camera, "scroll", "y", 0);
    }
    return rt::Value(rt::Record::of({{"x", v.x}, {"y", v.y}}));
}

bool FlxMouse::overlaps(rt::Object* object, rt::Object* camera) {
    if (!object) return false;
    if (!camera) camera = defaultCamera();
    View v = toCamera(camera);
    // Where the object appears on that camera: its position less the scroll it follows.
    double ox = num(object, "x", 0), oy = num(object, "y", 0);
    // An object at x 300 with scroll factor 0.5 under a scroll of 200 appears at 300 - 100 = 200.
    // Without a camera both sides stay in game coordinates.
    if (camera) {
        ox -= axis(camera, "scroll", "x", 0) * axis(object, "scrollFactor", "x", 1);
        oy -= axis(camera, "scroll", "y", 0) * axis(object, "scrollFactor", "y", 1);
    }
    // The left and top edges count and the right and bottom ones do not, so a point on the border
    // of two adjoining boxes hits one of them, and an object without a size is never hit.
    return v.x >= ox && v.x < ox + num(object, "width", 0) && v.y >= oy &&
           v.y < oy + num(object, "height", 0);
}

bool FlxMouse::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        moveTo(e.motion.x, e.motion.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A button event carries its own position, so a click lands correctly even if no motion
        // event came before it.
        moveTo(e.button.x, e.button.y);
        FlxInput* b = e.button.button == SDL_BUTTON_LEFT     ? &left_
                      : e.button.button == SDL_BUTTON_RIGHT  ? &right_
                      : e.button.button == SDL_BUTTON_MIDDLE ? &middle_
                                                             : nullptr;
        // Other buttons still move the pointer and count as handled, but keep no state.
        if (b) e.type == SDL_MOUSEBUTTONDOWN ? b->press() : b->release();
        return true;
    }
    case SDL_MOUSEWHEEL:
        // Several wheel events may arrive between two updates, so they add up: steps of 1 and 2
        // give 3. SDL reports flipped scrolling with the sign reversed, and negating it restores
        // the common direction.
        wheelPending_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        return true;
    default:
        return false;
    }
}

void FlxMouse::update() {
    left_.update();
    right_.update();
    middle_.update();
    wheel = enabled ? wheelPending_ : 0;
    // Cleared even while disabled, so that steps made then do not show up once the mouse is
    // enabled again.
    wheelPending_ = 0;
    // Recomputed on every update, since a scrolling camera changes the world position under a
    // pointer that stays still.
    rt::Value world = getWorldPosition(nullptr);
    x = world.get("x").asFloat();
    y = world.get("y").asFloat();
}

// Drops button states and wheel steps, both shown and pending; the position and the window
// transform stay.
void FlxMouse::reset() {
    left_.reset();
    right_.reset();
    middle_.reset();
    wheel = wheelPending_ = 0;
}

RT_REFLECT(FlxMouse, "FlxMouse", "flixel.input.mouse.FlxMouse") {
    b.parent<FlxInputManager>()
        .field("enabled", &FlxMouse::enabled)
        .field("screenX", &FlxMouse::screenX)
        .field("screenY", &FlxMouse::screenY)
        .field("x", &FlxMouse::x)
        .field("y", &FlxMouse::y)
        .field("wheel", &FlxMouse::wheel)
        .property("visible", &FlxMouse::get_visible, &FlxMouse::set_visible)
        .property("pressed", &FlxMouse::get_pressed)
        .property("justPressed", &FlxMouse::get_justPressed)
        .property("justReleased", &FlxMouse::get_justReleased)
        .property("pressedRight", &FlxMouse::get_pressedRight)
        .property("justPressedRight", &FlxMouse::get_justPressedRight)
        .property("justReleasedRight", &FlxMouse::get_justReleasedRight)
        .property("pressedMiddle", &FlxMouse::get_pressedMiddle)
        .property("justPressedMiddle", &FlxMouse::get_justPressedMiddle)
        .property("justReleasedMiddle", &FlxMouse::get_justReleasedMiddle)
        .method("checkButton", &FlxMouse::checkButton)
        .method("getWorldPosition", &FlxMouse::getWorldPosition, {rt::Value()})
        .method("getScreenPosition", &FlxMouse::getScreenPosition, {rt::Value()})
        .method("overlaps", &FlxMouse::overlaps, {rt::Value()})
        .method("setWindowTransform", &FlxMouse::setWindowTransform);
}
