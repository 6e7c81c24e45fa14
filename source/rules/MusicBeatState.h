#pragma once

#include "engine/ui/FlxUIState.h"

#include <cstdint>

class Controls;

// The base of the game's full-screen states: follows the Conductor into curStep and curBeat each
// frame, before the members update, and raises stepHit (and through it beatHit) when the step moves.
// Built on the UI state, so the editors' widgets report to it.
class MusicBeatState : public FlxUIState {
    RT_CLASS(MusicBeatState)
  public:
    explicit MusicBeatState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : FlxUIState(transIn, transOut) {}

    double lastBeat = 0;
    double lastStep = 0;
    int32_t curStep = 0;
    int32_t curBeat = 0;

    void create() override;
    void update(double elapsed) override;
    // Calls beatHit on every fourth step; an override that skips it gets no beats.
    virtual void stepHit();
    virtual void beatHit() {}
    void updateBeat();
    void updateCurStep();
    // The players' input actions, read afresh on each access; null before the players exist.
    Controls* get_controls() const;
    Controls* get_controlsPlayerTwo() const;
};
