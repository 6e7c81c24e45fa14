#pragma once

#include <cstdint>
#include <string>

// Where the game camera looks during a section: at the opponent (with its own follow offsets
// when it is a custom character) or at the player (with the school stages' own offsets).
class SectionCamera {
  public:
    struct Point {
        double x, y;
    };
    struct Singer {
        Point midpoint;
        double followCamX = 0, followCamY = 0;
        bool isCustom = false;
    };
    // The section the camera reads at a step: truncated toward zero, so steps -15 to 15 are 0.
    static int32_t sectionAt(int32_t step) { return step / 16; }
    static Point target(bool mustHitSection, const Singer& dad, const Singer& boyfriend,
                        const std::string& stage);
};
