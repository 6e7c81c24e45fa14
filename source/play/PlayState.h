#pragma once

#include "runtime/Binding.h"

#include <cstdint>

// The song-playing state. For now only its shared statics: the current chart and the judgement
// counters of the current song, which the scoring rules read.
class PlayState {
    RT_STATIC_CLASS(PlayState)
  public:
    // The current chart record; null until a menu, the chart editor or the play state stores one.
    static rt::Value SONG;
    static int32_t misses;
    static int32_t shits;
    static int32_t bads;
    static int32_t goods;
};
