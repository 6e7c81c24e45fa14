#pragma once

#include "Figure.h"

#include <string>

// The pack's characters: their looks and the poses of every animation.
namespace cast {

Look bf();
Look gf();
Look dad();
// A plain head for the icon-only characters, coloured by `hue` (0..1).
Look extra(double hue);

// t runs from 0 (the frame of the hit) to 1 (settled).
Pose idle(double t);
Pose sing(int direction, double t);
Pose miss(int direction, double t);
Pose hey(double t);
// Seated dancer: `side` -1 left, +1 right.
Pose seatedDance(int side, double t);
Pose sad(double t);

// Direction names in sing order: LEFT, DOWN, UP, RIGHT.
extern const char* const kDirections[4];

} // namespace cast
