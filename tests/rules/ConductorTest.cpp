/*
 * Tests the song clock: beat and step lengths derived from a tempo, and the list of tempo changes
 * built from a chart's sections. Small helpers build charts and flatten the resulting list into
 * plain structs for comparison. The clock is static and the first test expects the starting tempo,
 * so the fixture sets it back to 100 after each test.
 */
#include "source/rules/Conductor.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Untyped values let a test put in a wrong type, a fraction or null, where null means the key is
// left out.
struct SectionSpec {
    rt::Value lengthInSteps;
    rt::Value changeBPM;
    rt::Value bpm;
};

rt::Value chart(rt::Value bpm, const std::vector<SectionSpec>& sections) {
    auto notes = rt::make<rt::Array>();
    for (const SectionSpec& s : sections) {
        auto section = rt::make<rt::Record>();
        // Leaving the key out, instead of storing null, gives the mapping a section that really
        // lacks it.
        if (!s.lengthInSteps.isNull()) section->set("lengthInSteps", s.lengthInSteps);
        if (!s.changeBPM.isNull()) section->set("changeBPM", s.changeBPM);
        if (!s.bpm.isNull()) section->set("bpm", s.bpm);
        notes->push(rt::Value(section));
    }
    return rt::Value(rt::Record::of({{"bpm", bpm}, {"notes", rt::Value(notes)}}));
}

struct Change {
    int32_t stepTime;
    double songTime;
    double bpm;
};

// Copies the entries out, so a later mapping cannot change what a test compares.
std::vector<Change> mapOf() {
    std::vector<Change> out;
    for (const rt::Value& e : Conductor::bpmChangeMap->items())
        out.push_back({e.get("stepTime").asInt(), e.get("songTime").asFloat(), e.get("bpm").asFloat()});
    return out;
}

class ConductorTest : public ::testing::Test {
  protected:
    void TearDown() override { Conductor::changeBPM(100); }
};

} // namespace

TEST_F(ConductorTest, StartUpClock) {
    EXPECT_EQ(Conductor::bpm, 100);
    EXPECT_EQ(Conductor::crochet, 600);
    // 60 / 100 * 1000 makes 600 ms a beat, and a quarter of that a step.
    EXPECT_EQ(Conductor::stepCrochet, 150);
    EXPECT_EQ(Conductor::safeFrames, 10);
    // Ten frames at 60 a second: 10 / 60 * 1000. The scale below equals this value divided by 166.
    EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, 166.66666666666666);
    EXPECT_DOUBLE_EQ(Conductor::timeScale, 1.0040160642570282);
}

TEST_F(ConductorTest, ChangeBPMSetsBeatAndStepLengths) {
    struct Row {
        double bpm, crochet, stepCrochet;
    };
    for (Row row : {Row{120, 500, 125}, Row{150, 400, 100}, Row{97.5, 60 / 97.5 * 1000, 60 / 97.5 * 250}}) {
        Conductor::changeBPM(row.bpm);
        EXPECT_EQ(Conductor::bpm, row.bpm);
        EXPECT_DOUBLE_EQ(Conductor::crochet, row.crochet) << row.bpm;
        EXPECT_DOUBLE_EQ(Conductor::stepCrochet, row.stepCrochet) << row.bpm;
    }
}

TEST_F(ConductorTest, TempoThatIsNotPositiveKeepsTheLastValidOne) {
    Conductor::changeBPM(120);
    // Each would break the lengths in its own way: 0 makes them infinite, a negative tempo makes
    // them negative, NaN spreads to every result, and infinity makes them 0. Infinity passes a
    // plain check for greater than zero, and NaN fails every comparison.
    for (double bad : {0.0, -60.0, std::nan(""), double(INFINITY)}) {
        Conductor::changeBPM(bad);
        EXPECT_EQ(Conductor::bpm, 120) << bad;
        EXPECT_EQ(Conductor::stepCrochet, 125) << bad;
    }
}

TEST_F(ConductorTest, MapFromSections) {
    const rt::Value none;
    struct Case {
        const char* name;
        rt::Value bpm;
        std::vector<SectionSpec> sections;
        std::vector<Change> expected;
    };
    // A change is placed after all the steps before its section, each timed at the tempo then in
    // force. In the repeated tempo case 120 starts at 16 * 150 = 2400 ms; two sections at 125 ms a
    // step then put the next change at step 48, 6400 ms. A change in the first section lands at 0,
    // and 16 steps at 75 ms bring the next to 1200. A length of 8.9 counts as 8 steps.
    const std::vector<Case> cases = {
        {"no tempo changes", 100, {{16, false, 100}, {16, none, none}}, {}},
        // 16 steps at 150 ms, then the change; the repeat of 120 in the next section adds nothing.
        {"repeated tempo",
         100,
         {{16, none, none}, {16, true, 120}, {16, true, 120}, {16, true, 100}},
         {{16, 2400, 120}, {48, 2400 + 32 * 125.0, 100}}},
        {"change to the starting tempo", 100, {{16, true, 100}}, {}},
        {"change in the first section",
         100,
         {{16, true, 200}, {8, true, 100}},
         {{0, 0, 200}, {16, 1200, 100}}},
        // A section of length 0 (or none) adds no time, but its change is still recorded.
        {"length 0",
         100,
         {{4, none, none}, {0, true, 150}, {none, true, 200}, {4, true, 100}},
         {{4, 600, 150}, {4, 600, 200}, {4, 600, 100}}},
        {"fractional length and integer flag", 100, {{8.9, none, none}, {4, 1, 60}}, {{8, 1200, 60}}},
        {"fractional tempo",
         97.5,
         {{4, none, none}, {4, true, 97.5}, {4, true, 130.5}},
         {{8, 8 * 60 / 97.5 * 250, 130.5}}},
        // Step counts add as script Ints do: past the largest Int they wrap, never overflow.
        {"step sum past the largest Int",
         100,
         {{INT32_MAX, none, none}, {2, none, none}, {4, true, 200}},
         {{INT32_MIN + 1, (INT32_MAX + 2.0) * 150, 200}}},
        // Invalid tempos are skipped, so every time stays finite.
        {"invalid section tempos",
         100,
         {{4, true, 0}, {4, true, none}, {4, true, -5}, {4, true, "fast"}, {4, true, 200}},
         {{16, 2400, 200}}},
    };
    for (const Case& c : cases) {
        Conductor::mapBPMChanges(chart(c.bpm, c.sections));
        std::vector<Change> got = mapOf();
        // Stops the test on a wrong count, because the loop indexes both lists.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            // In the wrapping case the step count turns negative while the time, summed as a
            // double, keeps growing.
            EXPECT_EQ(got[i].stepTime, c.expected[i].stepTime) << c.name << " entry " << i;
            EXPECT_DOUBLE_EQ(got[i].songTime, c.expected[i].songTime) << c.name << " entry " << i;
            EXPECT_EQ(got[i].bpm, c.expected[i].bpm) << c.name << " entry " << i;
        }
    }
}

TEST_F(ConductorTest, ChartWithoutTempoRunsAtTheTempoInForce) {
    Conductor::changeBPM(120);
    for (rt::Value bad : {rt::Value(), rt::Value(0), rt::Value(-1.5)}) {
        // The tempo in force is 120, so 16 steps of 125 ms put the change at 2000 ms; at the
        // default of 100 it would be 2400.
        Conductor::mapBPMChanges(chart(bad, {{16, rt::Value(), rt::Value()}, {16, true, 60}}));
        std::vector<Change> got = mapOf();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].songTime, 16 * 125) << bad.toString();
    }
}

TEST_F(ConductorTest, MapIsReplacedNotCleared) {
    Conductor::mapBPMChanges(chart(100, {{16, true, 120}}));
    // Holds the first list the way a running state or script might, to show that a new mapping
    // does not empty it.
    rt::Ref<rt::Array> held = Conductor::bpmChangeMap;
    Conductor::mapBPMChanges(chart(100, {}));
    EXPECT_EQ(held->size(), 1u);
    EXPECT_EQ(Conductor::bpmChangeMap->size(), 0u);
    // The first chart changes to 120, yet mapping only records the change; applying it is left to
    // others.
    EXPECT_EQ(Conductor::bpm, 100) << "the map leaves the tempo alone";
}

TEST_F(ConductorTest, ReachableByName) {
    const rt::ClassInfo* info = rt::Registry::findClass("Conductor");
    ASSERT_NE(info, nullptr);
    rt::Value cls = rt::Registry::classValue(*info);
    cls.asObject()->callMethod("changeBPM", {120});
    EXPECT_EQ(cls.get("stepCrochet").asFloat(), 125);
    // Writing through the class value reaches the C++ static itself, not a copy.
    cls.asObject()->setField("songPosition", 1234.5);
    EXPECT_EQ(Conductor::songPosition, 1234.5);
}
