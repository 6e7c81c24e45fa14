#pragma once

#include "runtime/Value.h"

// Charts for the play benchmarks: the tutorial's song with its notes replaced.
namespace ChartMaker {
// The tutorial's music runs this long; a chart's notes fit inside it.
constexpr double musicSeconds = 69.5;
// count notes spread evenly from the second second to two seconds before the music ends, over
// all eight columns of both sides, no holds.
rt::Value dense(int count, double seconds);
// count holds of holdMs each, one every gapMs from the second second on, over all eight columns;
// the chart may run far past the music, which ends the song.
rt::Value holds(int count, double holdMs, double gapMs);
} // namespace ChartMaker
