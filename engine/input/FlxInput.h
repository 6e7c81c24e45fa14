#pragma once

#include "engine/input/FlxInputState.h"

// One key or button. Events arrive between frames; update() at the start of a frame turns the
// "just" states into lasting ones once a frame has seen them. A press and release that both
// arrive before a frame sees the press still shows as pressed for one frame, then released.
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
    int32_t last_ = FlxInputState::RELEASED;
    bool releasePending_ = false;
};
