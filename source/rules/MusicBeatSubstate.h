#pragma once

#include "engine/core/FlxSubState.h"

#include <cstdint>

class Controls;

// The base of the game's substates. It follows the Conductor like MusicBeatState, but counts a tempo
// change only once the song has passed it, and raises beatHit itself on every fourth step.
class MusicBeatSubstate : public FlxSubState {
    RT_CLASS(MusicBeatSubstate)
  public:
    MusicBeatSubstate() = default;

    double lastBeat = 0;
    double lastStep = 0;
    int32_t curStep = 0;
    int32_t curBeat = 0;

    // Sets TitleState.soundExt to ".ogg", then the engine substate's create.
    void create() override;
    void update(double elapsed) override;
    // Not a hook: the update never calls it, and subclasses cannot take it over.
    void stepHit();
    virtual void beatHit() {}
    void updateCurStep();
    Controls* get_controls() const;
};
