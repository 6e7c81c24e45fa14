#pragma once

#include "source/core/DynamicSprite.h"

// A sprite that dances on the beat: two alternating dance animations, or an idle one in place.
class MetroSprite : public DynamicSprite {
    RT_CLASS(MetroSprite)
  public:
    explicit MetroSprite(double x = 0, double y = 0, bool danceInPlace = false);

    bool danceDir = false;
    bool danceInPlace = false;

    // Flips danceDir, then restarts "idle", or "danceRight" / "danceLeft" by the new direction.
    void dance();
};
