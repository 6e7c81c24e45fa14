/*
 * Derives the step and beat from the song position every frame and raises stepHit when the step
 * has changed. The counters are recomputed rather than advanced, so they follow the position when
 * it jumps, and one frame raises stepHit at most once however many steps have passed.
 */
#include "source/rules/MusicBeatState.h"

#include "runtime/Log.h"
#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/rules/Conductor.h"
#include "source/rules/StepTime.h"

#include <cmath>

void MusicBeatState::create() {
    if (transIn) RT_LOG("reg " + rt::Value(transIn->region).toString());
    TitleSoundExt::soundExt = TitleSoundExt::ogg;
    FlxUIState::create();
}

void MusicBeatState::update(double elapsed) {
    // Must be read before updateCurStep overwrites the step it is compared with.
    int32_t oldStep = curStep;
    updateCurStep();
    // Runs before stepHit is raised, so handlers see a curBeat that belongs to the new curStep.
    updateBeat();
    // Nothing is raised for step 0 or the negative steps of a countdown.
    if (curStep != oldStep && curStep > 0) stepHit();
    FlxUIState::update(elapsed);
}

void MusicBeatState::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatState::updateBeat() {
    // floor keeps countdown beats right: step -1 gives beat -1, where integer division would give
    // 0.
    curBeat = int32_t(std::floor(curStep * 0.25));
}

void MusicBeatState::updateCurStep() {
    // With AtChange, a tempo change at 1000 ms already counts at position 1000.
    curStep = StepTime::stepAt(Conductor::songPosition, StepTime::Boundary::AtChange);
}

Controls* MusicBeatState::get_controls() const {
    return PlayerSettings::player1 ? PlayerSettings::player1->controls.get() : nullptr;
}

Controls* MusicBeatState::get_controlsPlayerTwo() const {
    return PlayerSettings::player2 ? PlayerSettings::player2->controls.get() : nullptr;
}

RT_REFLECT(MusicBeatState, "MusicBeatState", "MusicBeatState") {
    b.parent<FlxUIState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .field("lastBeat", &MusicBeatState::lastBeat)
        .field("lastStep", &MusicBeatState::lastStep)
        .field("curStep", &MusicBeatState::curStep)
        .field("curBeat", &MusicBeatState::curBeat)
        .property("controls", &MusicBeatState::get_controls)
        .property("controlsPlayerTwo", &MusicBeatState::get_controlsPlayerTwo)
        .method("create", &MusicBeatState::create)
        .method("update", &MusicBeatState::update)
        .method("stepHit", &MusicBeatState::stepHit)
        .method("beatHit", &MusicBeatState::beatHit)
        .method("updateBeat", &MusicBeatState::updateBeat)
        .method("updateCurStep", &MusicBeatState::updateCurStep);
}
