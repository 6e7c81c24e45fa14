#pragma once

#include "source/input/Control.h"

#include <vector>

// The keys or buttons that one binding table gives a control, in binding order.
struct ControlCodes {
    Control control;
    std::vector<int32_t> codes;
};
