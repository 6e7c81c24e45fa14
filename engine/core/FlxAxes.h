#pragma once

#include "runtime/Binding.h"

// Which axes an operation works on; the values are the ones scripts pass.
class FlxAxes {
    RT_STATIC_CLASS(FlxAxes)
  public:
    static constexpr int32_t X = 0x01;
    static constexpr int32_t Y = 0x10;
    static constexpr int32_t XY = 0x11;
    static constexpr int32_t NONE = 0;
};
