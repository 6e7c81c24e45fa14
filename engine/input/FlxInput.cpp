/*
 * Turns down and up events into one state per frame: press() and release() only set flags, and
 * update() derives the state from them.
 */
#include "engine/input/FlxInput.h"

// A second down while held (a stick that stays past its threshold) is no new press.
void FlxInput::press() {
    if (down_) return;
    down_ = true;
    pressedSince_ = true;
}

void FlxInput::release() {
    down_ = false;
}

// The pending press is tested first, so a down and up between two updates gives JUST_PRESSED, then
// JUST_RELEASED, then RELEASED, one per update.
void FlxInput::update() {
    if (pressedSince_)
        current_ = FlxInputState::JUST_PRESSED;
    else if (!down_ && pressed())
        current_ = FlxInputState::JUST_RELEASED;
    else if (current_ == FlxInputState::JUST_PRESSED)
        current_ = FlxInputState::PRESSED;
    else if (current_ == FlxInputState::JUST_RELEASED)
        current_ = FlxInputState::RELEASED;
    pressedSince_ = false;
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
