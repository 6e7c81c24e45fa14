/*
 * Checks how StepTime::stepAt turns a song position in milliseconds into a step number. It starts
 * from the last tempo change in Conductor::bpmChangeMap that the position has reached and adds the
 * steps since then at the tempo now in force. A step is a quarter of a beat, so it lasts 150 ms at
 * 100 bpm and 75 ms at 200. Tempo and map are global: tests set them before the call, and the
 * fixture restores them.
 */
#include "source/rules/StepTime.h"
#include "runtime/Record.h"
#include "source/rules/BPMChangeEvent.h"
#include "source/rules/Conductor.h"

#include <gtest/gtest.h>

namespace {

rt::Value section(int32_t length, rt::Value changeBPM = rt::Value(), rt::Value bpm = rt::Value()) {
    return rt::Value(rt::Record::of({{"lengthInSteps", length}, {"changeBPM", changeBPM}, {"bpm", bpm}}));
}

class StepTimeTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Conductor::changeBPM(100);
        Conductor::bpmChangeMap = rt::make<rt::Array>();
    }
};

using Boundary = StepTime::Boundary;

} // namespace

TEST_F(StepTimeTest, EmptyMapCountsFromTheStart) {
    Conductor::changeBPM(100);
    struct Row {
        double position;
        int32_t step;
    };
    // Steps are rounded down, also below 0: 1000 / 150 gives 6, and -1 is already step -1. With no
    // changes in the map, both boundaries agree.
    for (Row r :
         {Row{0, 0}, Row{149.9, 0}, Row{150, 1}, Row{1000, 6}, Row{-1, -1}, Row{-150, -1}, Row{-151, -2}})
        for (Boundary b : {Boundary::AtChange, Boundary::AfterChange})
            EXPECT_EQ(StepTime::stepAt(r.position, b), r.step) << r.position;
}

TEST_F(StepTimeTest, StepsAcrossTempoChanges) {
    // 16 steps at 100, 200 from step 16 (repeated once), then 120 and 100 both at step 48: a section of
    // length 0 puts two changes at the same time, and the later one counts.
    auto notes = rt::Array::of({section(16), section(16, true, 200), section(16, true, 200),
                                section(0, true, 120), section(16, true, 100)});
    Conductor::mapBPMChanges(rt::Value(rt::Record::of({{"bpm", 100}, {"notes", rt::Value(notes)}})));
    // The repeated 200 adds no entry. The map holds 200 at step 16, then 120 and 100 at step 48.
    ASSERT_EQ(Conductor::bpmChangeMap->size(), 3u);
    // The step length after the last change is whatever tempo is in force, as the play state sets it.
    struct Row {
        double position, bpmInForce;
        int32_t stateStep, substateStep;
    };
    // The boundaries differ only exactly on a change. At 2400, AtChange starts from step 16, while
    // AfterChange still counts from 0 at the new tempo: 2400 / 75 = 32. At 4800 it counts from
    // step 16: 16 + 2400 / 150 = 32.
    for (Row r : {Row{0, 100, 0, 0}, Row{2399, 100, 15, 15}, Row{2400, 200, 16, 32}, Row{2475, 200, 17, 17},
                  Row{4799, 200, 47, 47}, Row{4800, 100, 48, 32}, Row{4950, 100, 49, 49}}) {
        Conductor::changeBPM(r.bpmInForce);
        EXPECT_EQ(StepTime::stepAt(r.position, Boundary::AtChange), r.stateStep) << r.position;
        EXPECT_EQ(StepTime::stepAt(r.position, Boundary::AfterChange), r.substateStep) << r.position;
    }
}

TEST_F(StepTimeTest, StepsPastTheLargestIntWrap) {
    auto notes = rt::Array::of({section(INT32_MAX), section(16, true, 200)});
    Conductor::mapBPMChanges(rt::Value(rt::Record::of({{"bpm", 100}, {"notes", rt::Value(notes)}})));
    Conductor::changeBPM(200);
    // Worked out as a double, since the product does not fit in an int. One step of 75 ms later,
    // the count wraps to the smallest int.
    double change = INT32_MAX * 150.0;
    EXPECT_EQ(StepTime::stepAt(change, Boundary::AtChange), INT32_MAX);
    EXPECT_EQ(StepTime::stepAt(change + 75, Boundary::AtChange), INT32_MIN);
}

TEST_F(StepTimeTest, ChangesWithoutATimeAreSkipped) {
    Conductor::changeBPM(100);
    Conductor::bpmChangeMap = rt::Array::of(
        {rt::Value(BPMChangeEvent::make(64, 16000, 100)), rt::Value(rt::Record::of({{"stepTime", 500}}))});
    // The record without a songTime is passed over, so the change at step 64 is used: 64 + 150 /
    // 150 = 65.
    EXPECT_EQ(StepTime::stepAt(16150, Boundary::AtChange), 65);
    EXPECT_EQ(StepTime::stepAt(16000, Boundary::AtChange), 64);
    // The change at 16000 does not count yet, so the steps run from 0: 16000 / 150 is 106.67,
    // rounded down.
    EXPECT_EQ(StepTime::stepAt(16000, Boundary::AfterChange), 106);
    Conductor::bpmChangeMap = nullptr; // cleared by a script
    // A null map works like an empty one: 300 / 150 = 2.
    EXPECT_EQ(StepTime::stepAt(300, Boundary::AtChange), 2);
}
