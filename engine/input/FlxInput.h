#pragma once

#include "engine/input/FlxInputState.h"

// One key or button. Events arrive between frames; update() at the start of a frame turns them
// into the state that frame sees. A press since the last frame shows as just pressed even when it
// was let go again before the frame (the release then shows in the frame after), so no press is
// lost between two frames.
class FlxInput {
  public:
    void press();
    void release();
    void update();
    void reset() { *this = FlxInput(); }

    int32_t state() const { return current_; }
    bool pressed() const {
        return current_ == FlxInputState::PRESSED || current_ == FlxInputState::JUST_PRESSED;
    }
    bool released() const { return !pressed(); }
    bool justPressed() const { return current_ == FlxInputState::JUST_PRESSED; }
    bool justReleased() const { return current_ == FlxInputState::JUST_RELEASED; }
    // PRESSED and RELEASED also hold in their "just" frames.
    bool check(int32_t status) const;

  private:
    int32_t current_ = FlxInputState::RELEASED;
    bool down_ = false;         // as the last event left it
    bool pressedSince_ = false; // a press arrived since the last update
};
