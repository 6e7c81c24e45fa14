#pragma once

#include <string>

// Where a menu item glides to for its slot, in each of the four motion styles, and how far it moves in
// one frame. The glide is tuned per 60 Hz frame; the fraction is compounded over the frame's elapsed time
// so a menu moves at the same speed at any frame cap.
class MenuMotion {
  public:
    struct Item {
        std::string itemType;
        double targetY = 0;
        double groupX = 90;
        double groupY = 0.48;
    };
    struct Screen {
        double width;
        double height;
    };

    static constexpr double baseRatio = 0.16;

    // The fraction of the remaining distance covered in a frame of `elapsed` seconds; `fps` is the tuning
    // rate that divides the base ratio (60 leaves it unchanged).
    static double ratio(double elapsed, int fps);
    // Moves (x, y) one frame towards the item's slot; an unknown style leaves it where it is.
    static void glide(const Item& item, Screen screen, double ratio, double& x, double& y);
};
