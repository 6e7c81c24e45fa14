/*
 * Tests how states and substates turn the song position into step and beat events, and how they
 * expose the players' controls. Each test sets the clock in Conductor, runs single frames of a
 * headless game and compares the recorded events. Conductor and the players are static, so they
 * are reset around the tests that use them.
 */
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/save/FlxSave.h"
#include "source/input/PlayerSettings.h"
#include "source/rules/BPMChangeEvent.h"
#include "source/rules/Conductor.h"
#include "source/rules/MusicBeatState.h"
#include "source/rules/MusicBeatSubstate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Logs each step before calling the base class. The base stepHit is what raises beatHit, so a beat
// appears in the list right after its step.
struct RecordingState : MusicBeatState {
    Events events;
    // When false, the override acts like one that forgets to call the base.
    bool keepBeats = true;
    void stepHit() override {
        events.push_back("step " + std::to_string(curStep));
        if (keepBeats) MusicBeatState::stepHit();
    }
    void beatHit() override { events.push_back("beat " + std::to_string(curBeat)); }
};

// Overrides beatHit only, so its beats come from the substate's own step handling.
struct RecordingSubstate : MusicBeatSubstate {
    Events events;
    void beatHit() override { events.push_back("beat " + std::to_string(curBeat)); }
};

// A member that notes the step its state shows while the members update.
struct StepWatcher : FlxBasic {
    explicit StepWatcher(MusicBeatState& state) : state(state) {}
    MusicBeatState& state;
    // One entry for each update, the frame run by start included.
    std::vector<int32_t> seen;
    void update(double) override { seen.push_back(state.curStep); }
};

class BeatStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        // At 100 beats a minute a beat lasts 600 ms, and a quarter of that is a step.
        Conductor::changeBPM(100); // 150 ms a step
        Conductor::bpmChangeMap = rt::make<rt::Array>();
        Conductor::songPosition = 0;
    }
    void TearDown() override {
        game = nullptr;
        Conductor::songPosition = 0;
        Conductor::bpmChangeMap = rt::make<rt::Array>();
    }
    // Runs one frame at position 0, so the state is already in place when play moves the clock.
    void start(FlxState* first) {
        game = rt::make<FlxGame>(1280, 720, rt::Value(first));
        game->step(1.0 / 60);
    }
    // One frame at each song position.
    void play(std::initializer_list<double> positions) {
        for (double position : positions) {
            Conductor::songPosition = position;
            game->step(1.0 / 60);
        }
    }
    rt::Ref<FlxGame> game;
};

} // namespace

TEST_F(BeatStateTest, StepAndBeatEventsFollowTheSongPosition) {
    auto state = rt::make<RecordingState>();
    auto watcher = rt::make<StepWatcher>(*state);
    state->add(watcher.get());
    start(state.get());
    // Countdown, step 0, forward, a frame without a new step, a jump of several steps, and back.
    play({-600, -150, 0, 100, 150, 300, 600, 1000, 1000, 450, 2400});
    // At 150 ms a step, 600 ms is step 4 and 1000 ms is step 6. A repeated step is silent, a jump
    // reports only the step it lands on, and steps at or below 0 raise nothing. Only steps
    // divisible by four bring a beat: 4 gives beat 1 and 16 gives beat 4.
    EXPECT_EQ(state->events,
              (Events{"step 1", "step 2", "step 4", "beat 1", "step 6", "step 3", "step 16", "beat 4"}));
    EXPECT_EQ(watcher->seen.back(), 16) << "members see the step of their own frame";
    // Counted from the end, so the index does not depend on how many frames start ran: the tenth
    // entry from the last belongs to the second position played.
    EXPECT_EQ(watcher->seen[size_t(watcher->seen.size() - 10)], -1) << "-150 ms is step -1";
    Conductor::songPosition = -150;
    game->step(1.0 / 60);
    EXPECT_EQ(state->curStep, -1);
    // Step -1 divided by four is -0.25, which rounds down to -1; cutting off the fraction would
    // give beat 0.
    EXPECT_EQ(state->curBeat, -1) << "beats round down below zero too";
}

TEST_F(BeatStateTest, StepHitOverrideWithoutTheBaseGetsNoBeats) {
    auto state = rt::make<RecordingState>();
    state->keepBeats = false;
    start(state.get());
    // Steps 4 and 8 are both multiples of four, so each would bring a beat if the base were
    // called.
    play({600, 1200});
    EXPECT_EQ(state->events, (Events{"step 4", "step 8"}));
}

TEST_F(BeatStateTest, SubstateRaisesBeatsItselfAndCountsAChangeOnlyOncePassed) {
    auto state = rt::make<RecordingState>();
    start(state.get());
    auto sub = rt::make<RecordingSubstate>();
    state->openSubState(sub.get());
    Conductor::bpmChangeMap = rt::Array::of({rt::Value(BPMChangeEvent::make(64, 16000, 100))});
    play({150, 600, 750, 1200, 16000});
    EXPECT_EQ(sub->events, (Events{"beat 1", "beat 2"}));
    // 16000 / 150 is 106.67, hence 106. It is not divisible by four, so no third beat is logged.
    EXPECT_EQ(sub->curStep, 106) << "at the change's own time the substate still counts from the start";
    EXPECT_EQ(state->curStep, 1) << "the state under the substate updated only before it opened";
    state->closeSubState(); // applied after this frame, so the state runs again from the next
    play({16000, 16000});
    // The state does count a change at its exact time, so it starts from the change's step 64 and
    // adds nothing.
    EXPECT_EQ(state->curStep, 64);
}

TEST_F(BeatStateTest, ControlsPropertiesReadThePlayersAfresh) {
    auto state = rt::make<RecordingState>();
    auto sub = rt::make<RecordingSubstate>();
    // Earlier tests may have left players behind.
    PlayerSettings::player1 = nullptr;
    PlayerSettings::player2 = nullptr;
    // Creating a player reads the note keys from the save object.
    auto saveRoot = std::filesystem::temp_directory_path() / ("quovel-beat-" + std::to_string(getpid()));
    setenv("XDG_DATA_HOME", saveRoot.c_str(), 1);
    FlxG::initServices();
    ASSERT_TRUE(FlxG::save->bind("beat-test", ""));
    EXPECT_TRUE(state->getField("controls").isNull()) << "no players yet";
    PlayerSettings::player1 = rt::make<PlayerSettings>(0, KeyboardScheme::None());
    PlayerSettings::player2 = rt::make<PlayerSettings>(1, KeyboardScheme::None());
    // The state was created before the players, so the property must look them up at each read and
    // not at construction.
    EXPECT_EQ(state->getField("controls").asObject(), PlayerSettings::player1->controls.get());
    EXPECT_EQ(state->getField("controlsPlayerTwo").asObject(), PlayerSettings::player2->controls.get());
    EXPECT_EQ(sub->getField("controls").asObject(), PlayerSettings::player1->controls.get());
    EXPECT_FALSE(sub->hasField("controlsPlayerTwo"));
    PlayerSettings::player1 = nullptr;
    PlayerSettings::player2 = nullptr;
    FlxG::shutdownServices();
    std::filesystem::remove_all(saveRoot);
}
