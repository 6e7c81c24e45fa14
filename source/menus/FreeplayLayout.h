#pragma once

#include <cstdint>
#include <string>

// What free play shows where, by its two modes: the option `style` (curved list, record, info
// panel) and the sound test.
class FreeplayLayout {
  public:
    struct Layout {
        std::string itemType; // the song lines' layout
        bool icons = true;    // health icons visible
        bool scoreText = true;
        bool record = false;
        bool infoPanel = false;
        // The difficulty line's offset below the score line, and its text size.
        double diffTextDrop = 36;
        int32_t diffTextSize = 24;
    };
    static Layout of(bool style, bool soundTest);

    static constexpr int32_t scoreSize = 32;
    static double scoreX(int32_t screenWidth) { return screenWidth * 0.62; }
    static int32_t backdropWidth(int32_t screenWidth) { return int32_t(screenWidth * 0.4); }
    static constexpr int32_t backdropHeight = 66;
};
