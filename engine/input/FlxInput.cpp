#include "engine/input/FlxInput.h"

void FlxInput::press() {
    releasePending_ = false;
    if (!pressed()) current_ = FlxInputState::JUST_PRESSED;
}

void FlxInput::release() {
    // A press no frame has seen yet: let the next frame see it, release after that.
    if (current_ == FlxInputState::JUST_PRESSED && last_ != FlxInputState::JUST_PRESSED) {
        releasePending_ = true;
        return;
    }
    if (pressed()) current_ = FlxInputState::JUST_RELEASED;
}

void FlxInput::update() {
    if (releasePending_ && last_ == FlxInputState::JUST_PRESSED) {
        releasePending_ = false;
        current_ = FlxInputState::JUST_RELEASED;
    } else if (last_ == FlxInputState::JUST_RELEASED && current_ == FlxInputState::JUST_RELEASED) {
        current_ = FlxInputState::RELEASED;
    } else if (last_ == FlxInputState::JUST_PRESSED && current_ == FlxInputState::JUST_PRESSED) {
        current_ = FlxInputState::PRESSED;
    }
    last_ = current_;
}

bool FlxInput::check(int32_t status) const {
    switch (status) {
    case FlxInputState::JUST_PRESSED:
        return justPressed();
    case FlxInputState::PRESSED:
        return pressed();
    case FlxInputState::JUST_RELEASED:
        return justReleased();
    default:
        return released();
    }
}
