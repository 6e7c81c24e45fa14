#pragma once

#include "runtime/Binding.h"

// States of a key or button, also the trigger values of action inputs.
class FlxInputState {
    RT_STATIC_CLASS(FlxInputState)
  public:
    static constexpr int32_t JUST_RELEASED = -1;
    static constexpr int32_t RELEASED = 0;
    static constexpr int32_t PRESSED = 1;
    static constexpr int32_t JUST_PRESSED = 2;
};
