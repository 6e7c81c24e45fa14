#pragma once

#include "source/rules/MusicBeatState.h"

// The chart editor. Only the state itself so far: screens can switch to it through the loading state.
class ChartingState : public MusicBeatState {
    RT_CLASS(ChartingState)
  public:
    explicit ChartingState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}
};
