#pragma once

#include "source/widgets/BoundKeys.h"

#include <string>

// The text on a key cap and the cap's size around it.
class KeyCapLabel {
  public:
    struct Size {
        double width;
        double height;
    };

    static constexpr double capWidth = 50;
    static constexpr double labelX = 17;

    // The label itself, or the name of the first input bound to the control it names (pad 0 when a pad is
    // in use, else the keyboard; input 0 when the control has none on that device).
    static std::string shown(const std::string& label, bool showBoundKey, const BoundKeys& keys);
    // The cap is 50 wide at the picture's aspect; a label wider than two thirds of it widens the cap
    // to the label plus its margins, 50 high.
    static Size capSize(double labelWidth, double pictureWidth, double pictureHeight);
};
