#pragma once

#include "engine/core/FlxState.h"

// The one-frame state on the way to the chart editor, and the switch that almost every screen
// change goes through.
class LoadingState : public FlxState {
    RT_CLASS(LoadingState)
  public:
    explicit LoadingState(int32_t maxSize = 0) : FlxState(maxSize) {}

    // Puts player 1 back on the solo keys, then switches; a chart editor is reached through a
    // loading state, which builds a fresh one.
    static void loadAndSwitchState(rt::Ref<FlxState> target);
    void create() override;
};
