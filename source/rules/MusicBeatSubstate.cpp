/*
 * Follows the song position for substates and raises beatHit straight from update. Step and beat
 * are refreshed first, so a beatHit handler reads current values, and the engine's own update runs
 * last.
 */
#include "source/rules/MusicBeatSubstate.h"

#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"

#include "source/rules/Conductor.h"
#include "source/rules/StepTime.h"

#include <cmath>

void MusicBeatSubstate::create() {
    TitleSoundExt::soundExt = TitleSoundExt::ogg;
    FlxSubState::create();
}

void MusicBeatSubstate::update(double elapsed) {
    int32_t oldStep = curStep;
    updateCurStep();
    curBeat = int32_t(std::floor(curStep * 0.25));
    // Moving from step 7 to 8 raises a beat, while staying on 8 in later frames does not; step 0
    // and negative steps stay silent.
    if (curStep != oldStep && curStep > 0 && curStep % 4 == 0) beatHit();
    FlxSubState::update(elapsed);
}

void MusicBeatSubstate::stepHit() {
    // Unlike the test in update, this one looks neither at movement nor at sign, so a direct call
    // on step 0 raises a beat.
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatSubstate::updateCurStep() {
    // With AfterChange, a tempo change at 1000 ms is still ignored at position 1000 exactly.
    curStep = StepTime::stepAt(Conductor::songPosition, StepTime::Boundary::AfterChange);
}

Controls* MusicBeatSubstate::get_controls() const {
    return PlayerSettings::player1 ? PlayerSettings::player1->controls.get() : nullptr;
}

RT_REFLECT(MusicBeatSubstate, "MusicBeatSubstate", "MusicBeatSubstate") {
    b.parent<FlxSubState>()
        .ctor<>()
        .field("lastBeat", &MusicBeatSubstate::lastBeat)
        .field("lastStep", &MusicBeatSubstate::lastStep)
        .field("curStep", &MusicBeatSubstate::curStep)
        .field("curBeat", &MusicBeatSubstate::curBeat)
        .property("controls", &MusicBeatSubstate::get_controls)
        .method("create", &MusicBeatSubstate::create)
        .method("update", &MusicBeatSubstate::update)
        .method("stepHit", &MusicBeatSubstate::stepHit)
        .method("beatHit", &MusicBeatSubstate::beatHit)
        .method("updateCurStep", &MusicBeatSubstate::updateCurStep);
}
