#pragma once

#include "runtime/Value.h"

// Where a note stands on its way to the receptors, and how much of a held piece is cut away once
// it crosses the strum line.
class NoteScroll {
  public:
    // The scroll speed of the sustain clipping: the save field scrollSpeed, where an absent or
    // non-numeric value counts as 1, and 1 means the chart's speed; rounded to two decimals.
    static double clipSpeed(const rt::Value& saved, double chartSpeed);
    static double round2(double v);
    // The displayed y: drunk, when on, is the sway factor sin(songTime / 400) / 6 + 0.5.
    static double displayedY(double strumLineY, double position, double strumTime, bool downscroll,
                             double noteSpeed, double chartSpeed, double drunkFactor = 1);
    static double drunkFactor(double songTime);

    struct Piece {
        double y;       // provisional y from the receptor, sustain adjustment included
        double offsetY; // offset.y
        double scaleX, scaleY;
        double width, height; // hitbox
        double frameWidth, frameHeight;
    };
    struct Clip {
        double x, y, width, height;
    };
    // The provisional y of a piece measured from its receptor.
    static double provisionalY(double receptorY, double position, double strumTime, bool downscroll,
                               double speed);
    // The clip rectangle of a held piece once it reaches the line, none before.
    // lineY: the strum line's y; receptorY: the y of the lane's receptor in strumLineNotes.
    static bool clip(const Piece& p, bool downscroll, double lineY, double receptorY, double laneWidth,
                     Clip& out);
    // Alpha of the vanish modifier: 0 at the receptors, 1 far away.
    static double vanishAlpha(double y, double strumLineY, double gameHeight, bool downscroll);
};
