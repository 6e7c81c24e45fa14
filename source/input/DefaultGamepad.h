#pragma once

#include "source/input/ControlCodes.h"

// The buttons every attached pad gets.
class DefaultGamepad {
  public:
    static const std::vector<ControlCodes>& buttons();
};
