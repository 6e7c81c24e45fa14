#pragma once

#include "source/input/BoundKeys.h"

#include <cstdint>
#include <optional>
#include <string>

// The text on a key cap and the cap's size around it.
class KeyCapLabel {
  public:
    static constexpr double capWidth = 50;
    static constexpr double labelX = 17;

    // The label itself, or the name of the first input bound to the control it names (pad 0 when a pad is
    // in use, else the keyboard; input 0 when the control has none on that device).
    static std::string shown(const std::string& label, bool showBoundKey, const BoundKeys& keys);
    // A label wider than two thirds of the cap widens it to the label plus its margins (then 50 high).
    static std::optional<int32_t> widenedWidth(double labelWidth, double capWidth);
};
