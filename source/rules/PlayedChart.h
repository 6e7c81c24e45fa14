#pragma once

#include "runtime/Value.h"

// The chart of the song being played, as loaded. Scripts reach it as PlayState.SONG; the rules
// that count over it and the menus that pick it read it here, below the play state.
class PlayedChart {
  public:
    static rt::Value song;
};
