#pragma once

#include "engine/scene/FlxSprite.h"

#include <cstdint>

// The burst over a receptor on a "sick" hit: one of two impact animations of the note's column
// from the chart's UI pack; the splash kills itself when the animation ends, ready to be reused.
class NoteSplash : public FlxSprite {
    RT_CLASS(NoteSplash)
  public:
    explicit NoteSplash(double x = 0, double y = 0, int32_t noteData = 0);

    void setupNoteSplash(double x, double y, int32_t noteData = 0);
    void update(double elapsed) override;

    // Every set-up runs at 24 frames a second give or take the drawn offset (-2 to 2), so a
    // reused splash does not drift towards 0 or racing rates.
    static double frameRate(int32_t randomOffset) { return 24 + randomOffset; }
};
