/*
 * Turns SDL controller events into button states and stick axes. handleEvent() maps a button event
 * to an engine button, or scales an axis event and hands it to setAxis(), which also derives
 * digital buttons from sticks and triggers. Queries can therefore treat real and derived buttons
 * alike. checkStatus() answers for a single id or for ANY, and the four button lists reach it by
 * name through lookup().
 */
#include "engine/input/FlxGamepad.h"

#include <SDL2/SDL_events.h>

#include <algorithm>
#include <cmath>

namespace {
// A stick pushed past this reads as its digital direction; a trigger past it as pressed.
constexpr double kDigitalThreshold = 0.5;

// Runs on every axis event, not just when a threshold is crossed, so a button can get the same
// press or release many times in a row.
void drive(FlxInput& b, bool down) {
    down ? b.press() : b.release();
}
} // namespace

// A button without an engine counterpart gives NONE, which makes handleEvent() ignore the event.
int32_t FlxGamepad::inputIDOf(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return FlxGamepadInputID::A;
    case SDL_CONTROLLER_BUTTON_B:
        return FlxGamepadInputID::B;
    case SDL_CONTROLLER_BUTTON_X:
        return FlxGamepadInputID::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return FlxGamepadInputID::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return FlxGamepadInputID::BACK;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return FlxGamepadInputID::GUIDE;
    case SDL_CONTROLLER_BUTTON_START:
        return FlxGamepadInputID::START;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return FlxGamepadInputID::LEFT_STICK_CLICK;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return FlxGamepadInputID::RIGHT_STICK_CLICK;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return FlxGamepadInputID::LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return FlxGamepadInputID::RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return FlxGamepadInputID::DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return FlxGamepadInputID::DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return FlxGamepadInputID::DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return FlxGamepadInputID::DPAD_RIGHT;
    default:
        return FlxGamepadInputID::NONE;
    }
}

// The four lists share lookup() and differ in the status they ask for. They refer back to the pad
// weakly, so the pad owning its lists does not create a reference cycle.
FlxGamepad::FlxGamepad(int32_t id)
    : id(id), pressed(rt::make<FlxButtonList>(this, FlxInputState::PRESSED, &FlxGamepad::lookup)),
      justPressed(rt::make<FlxButtonList>(this, FlxInputState::JUST_PRESSED, &FlxGamepad::lookup)),
      justReleased(rt::make<FlxButtonList>(this, FlxInputState::JUST_RELEASED, &FlxGamepad::lookup)),
      released(rt::make<FlxButtonList>(this, FlxInputState::RELEASED, &FlxGamepad::lookup)) {}

rt::Value FlxGamepad::lookup(rt::Object& self, std::string_view name, int32_t status) {
    int32_t button = FlxGamepadInputID::fromString(std::string(name));
    // Null, unlike false, tells the button list that this is no button, so it falls back to its
    // reflected members. The name "NONE" ends up here too.
    if (button == FlxGamepadInputID::NONE) return rt::Value();
    // The cast relies on the constructor having passed a FlxGamepad as the lists' device.
    return static_cast<FlxGamepad&>(self).checkStatus(button, status);
}

bool FlxGamepad::checkStatus(int32_t inputID, int32_t status) const {
    if (inputID == FlxGamepadInputID::ANY) {
        // ANY counts as released when no button at all is pressed; for the other states a single
        // matching button is enough.
        if (status == FlxInputState::RELEASED) return !anyInput();
        return firstIn(status) != FlxGamepadInputID::NONE;
    }
    // An id outside the table behaves like a button nobody touches: RELEASED is true and the other
    // states are false.
    if (inputID < 0 || inputID >= FlxGamepadInputID::COUNT) return status == FlxInputState::RELEASED;
    return buttons_[size_t(inputID)].check(status);
}

bool FlxGamepad::anyPressed(const std::vector<int32_t>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [&](int32_t i) { return checkStatus(i, FlxInputState::PRESSED); });
}

bool FlxGamepad::anyJustPressed(const std::vector<int32_t>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [&](int32_t i) { return checkStatus(i, FlxInputState::JUST_PRESSED); });
}

int32_t FlxGamepad::firstIn(int32_t status) const {
    // Scans in id order, so the lowest id wins when several buttons match.
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].check(status)) return int32_t(i);
    return FlxGamepadInputID::NONE;
}

double FlxGamepad::getXAxis(int32_t stick) const {
    // Every id other than RIGHT_ANALOG_STICK reads the left stick.
    double v = axes_[stick == FlxGamepadInputID::RIGHT_ANALOG_STICK ? SDL_CONTROLLER_AXIS_RIGHTX
                                                                    : SDL_CONTROLLER_AXIS_LEFTX];
    // Each axis is tested on its own and the rest of the range is not rescaled: with a dead zone
    // of 0.15, 0.1 reads as 0 and 0.2 stays 0.2.
    return std::fabs(v) < deadZone ? 0 : v;
}

double FlxGamepad::getYAxis(int32_t stick) const {
    double v = axes_[stick == FlxGamepadInputID::RIGHT_ANALOG_STICK ? SDL_CONTROLLER_AXIS_RIGHTY
                                                                    : SDL_CONTROLLER_AXIS_LEFTY];
    return std::fabs(v) < deadZone ? 0 : v;
}

void FlxGamepad::setAxis(int axis, double value) {
    // The value is kept as it came; the dead zone is applied on reading, so changing it takes
    // effect at once.
    axes_[size_t(axis)] = value;
    auto pair = [&](int32_t negative, int32_t positive) {
        // Both sides are driven each time, so a jump from -1 to 1 releases one direction and
        // presses the other in the same event. At 0.3 both are released.
        drive(buttons_[size_t(negative)], value <= -kDigitalThreshold);
        drive(buttons_[size_t(positive)], value >= kDigitalThreshold);
    };
    using G = FlxGamepadInputID;
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        pair(G::LEFT_STICK_DIGITAL_LEFT, G::LEFT_STICK_DIGITAL_RIGHT);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL's Y axes grow downwards, so the negative side is up.
        pair(G::LEFT_STICK_DIGITAL_UP, G::LEFT_STICK_DIGITAL_DOWN);
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        pair(G::RIGHT_STICK_DIGITAL_LEFT, G::RIGHT_STICK_DIGITAL_RIGHT);
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        pair(G::RIGHT_STICK_DIGITAL_UP, G::RIGHT_STICK_DIGITAL_DOWN);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        // SDL triggers rest at 0 and move towards the positive end, so one comparison is enough.
        drive(buttons_[G::LEFT_TRIGGER], value >= kDigitalThreshold);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        drive(buttons_[G::RIGHT_TRIGGER], value >= kDigitalThreshold);
        break;
    default:
        break;
    }
}

bool FlxGamepad::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        int32_t b = inputIDOf(e.cbutton.button);
        if (b == FlxGamepadInputID::NONE) return false;
        drive(buttons_[size_t(b)], e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        // Guards the index into axes_, which has slots 0 to 5.
        if (e.caxis.axis >= axes_.size()) return false;
        // SDL axis values run from -32768 to 32767, so the lowest would land just below -1 without
        // the clamp. A value of 16384 gives slightly more than 0.5 and already counts as a digital
        // press.
        setAxis(e.caxis.axis, std::clamp(e.caxis.value / 32767.0, -1.0, 1.0));
        return true;
    default:
        return false;
    }
}

void FlxGamepad::update() {
    for (auto& b : buttons_)
        b.update();
}

void FlxGamepad::reset() {
    for (auto& b : buttons_)
        b.reset();
    // A stick then reads as centred until its next axis event arrives.
    axes_.fill(0);
}

// handleEvent(), update() and reset() are not registered, so feeding and advancing the pad stays
// with native code.
RT_REFLECT(FlxGamepad, "FlxGamepad", "flixel.input.gamepad.FlxGamepad") {
    b.field("id", &FlxGamepad::id)
        .field("name", &FlxGamepad::name)
        .field("connected", &FlxGamepad::connected)
        .field("deadZone", &FlxGamepad::deadZone)
        .field("pressed", &FlxGamepad::pressed)
        .field("justPressed", &FlxGamepad::justPressed)
        .field("justReleased", &FlxGamepad::justReleased)
        .field("released", &FlxGamepad::released)
        .method("checkStatus", &FlxGamepad::checkStatus)
        .method("anyPressed", &FlxGamepad::anyPressed)
        .method("anyJustPressed", &FlxGamepad::anyJustPressed)
        .method("anyInput", &FlxGamepad::anyInput)
        .method("firstPressedID", &FlxGamepad::firstPressedID)
        .method("firstJustPressedID", &FlxGamepad::firstJustPressedID)
        .method("firstJustReleasedID", &FlxGamepad::firstJustReleasedID)
        .method("getXAxis", &FlxGamepad::getXAxis, {FlxGamepadInputID::LEFT_ANALOG_STICK})
        .method("getYAxis", &FlxGamepad::getYAxis, {FlxGamepadInputID::LEFT_ANALOG_STICK});
}
