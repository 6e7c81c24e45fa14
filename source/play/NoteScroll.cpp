/*
 * Pure geometry for a note's scroll: its height from song position and speed, the part of a held
 * piece to show, and its fade. Distances grow with the time between the song position and
 * strumTime, and downscroll mirrors the direction.
 */
#include "source/play/NoteScroll.h"

#include <algorithm>
#include <cmath>

double NoteScroll::round2(double v) {
    // Halves go up: 0.125 becomes 0.13, and -0.125 becomes -0.12.
    return std::floor(v * 100 + 0.5) / 100;
}

double NoteScroll::clipSpeed(const rt::Value& saved, double chartSpeed) {
    double v = saved.isNumber() && std::isfinite(saved.asFloat()) ? saved.asFloat() : 1;
    return round2(v == 1 ? chartSpeed : v);
}

double NoteScroll::drunkFactor(double songTime) {
    // Sways between 1/3 and 2/3, so the distance to the line shrinks even at its widest.
    return std::sin(songTime / 400) / 6 + 0.5;
}

double NoteScroll::displayedY(double strumLineY, double position, double strumTime, bool downscroll,
                              double noteSpeed, double chartSpeed, double drunk) {
    double dir = downscroll ? -1 : 1;
    return strumLineY - (position - strumTime) * dir * noteSpeed * round2(chartSpeed) * drunk;
}

double NoteScroll::provisionalY(double receptorY, double position, double strumTime, bool downscroll,
                                double speed) {
    double travelled = (position - strumTime) * 0.45 * speed;
    return downscroll ? receptorY + travelled : receptorY - travelled;
}

// The cut runs through the middle of the receptor's lane. out is written only when the result is
// true.
bool NoteScroll::clip(const Piece& p, bool downscroll, double lineY, double receptorY, double laneWidth,
                      Clip& out) {
    const double half = laneWidth / 2;
    if (downscroll) {
        if (p.y - p.offsetY * p.scaleY + p.height < lineY + half) return false;
        double h = (receptorY + half - p.y) / p.scaleY;
        out = {0, p.frameHeight - h, p.frameWidth * 2, h};
        return true;
    }
    if (p.y + p.offsetY * p.scaleY > lineY + half) return false;
    // Dividing by the scale turns screen pixels into frame pixels: receptor 50, lane 112, piece at
    // 76 and scale 0.5 cut (106 - 76) / 0.5 = 60 off the top.
    double t = (receptorY + half - p.y) / p.scaleY;
    out = {0, t, p.width / p.scaleX, p.height / p.scaleY - t};
    return true;
}

double NoteScroll::vanishAlpha(double y, double strumLineY, double gameHeight, bool downscroll) {
    // remap of y from [line, bottom] (or of -y from [-line, 0]) to [0, 1]
    double a = downscroll ? (-y + strumLineY) / strumLineY : (y - strumLineY) / (gameHeight - strumLineY);
    return std::clamp(a, 0.0, 1.0);
}
