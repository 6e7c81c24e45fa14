#pragma once

#include "engine/core/FlxState.h"

// The first state until the title screen exists: it says so on screen.
class PlaceholderState : public FlxState {
    RT_CLASS(PlaceholderState)
  public:
    static constexpr const char* message = "The title screen is not built yet.";
    void create() override;
};
