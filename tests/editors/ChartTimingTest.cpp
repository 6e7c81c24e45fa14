/*
 * Checks the arithmetic behind a chart editor's grid: when sections start, which tempo governs
 * them, and how times map to rows 40 units high. Small charts are built from records in the shape
 * the timing functions read. The note type tests cover offsets, labels and stepping through the
 * range.
 */
#include "source/editors/ChartTiming.h"
#include "source/editors/NoteTypes.h"

#include "runtime/Array.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tempo is passed as a dynamic value so that a row can also supply text in place of a number.
rt::Value section(bool changeBPM, rt::Value bpm) {
    return rt::Value(rt::Record::of({{"lengthInSteps", 16}, {"bpm", bpm}, {"changeBPM", changeBPM}}));
}

// A chart at 150 with four sections, section 1 changing the tempo to the given value.
rt::Value chart(rt::Value sectionOneBpm) {
    auto notes = rt::Array::of(
        {section(false, 150), section(true, sectionOneBpm), section(false, 150), section(false, 150)});
    return rt::Value(rt::Record::of({{"bpm", 150}, {"notes", notes}}));
}

} // namespace

TEST(ChartTiming, SectionStartsAndTempos) {
    struct Case {
        rt::Value change;
        int32_t section;
        // At 150 a step lasts 60000 / 150 / 4 = 100 ms and a section of 16 steps 1600 ms, so
        // section 3 starts at 4800. At 100 section 1 lasts 2400 ms. Section 2 keeps the tempo of
        // 100 although its own record says 150, because its change flag is off. Values that are
        // negative or not numbers leave the earlier tempo in force.
        double start, tempo;
    } cases[] = {
        {150, 3, 4800, 150}, {100, 2, 4000, 100}, // 1600 + 2400
        {100, 1, 1600, 100},                      // a section's own change sets its grid, not its start
        {0, 2, 3200, 150},                        // a tempo of 0 is ignored: no infinite times
        {-20, 2, 3200, 150}, {"fast", 2, 3200, 150},
    };
    for (const Case& c : cases) {
        rt::Value song = chart(c.change);
        EXPECT_DOUBLE_EQ(ChartTiming::sectionStartTime(song, c.section), c.start) << c.change.toString();
        EXPECT_DOUBLE_EQ(ChartTiming::sectionTempo(song, c.section), c.tempo) << c.change.toString();
    }
}

TEST(ChartTiming, RowsAreStepsWhateverTheTempo) {
    for (double step : {100.0, 150.0, 62.5}) {
        EXPECT_DOUBLE_EQ(ChartTiming::yFromStrum(5 * step, step), 200);
        EXPECT_DOUBLE_EQ(ChartTiming::strumFromY(200, step), 5 * step);
        EXPECT_DOUBLE_EQ(ChartTiming::sustainHeight(step, step), 40) << "one step of sustain is one row";
    }
}

TEST(ChartTiming, WhereANoteLandsInItsSection) {
    // The time into the section is 500 ms, which is 5 steps of 100 ms, and 5 * 40 = 200. Positions
    // are not snapped to rows: 50 ms into the section gives 20, half a row.
    EXPECT_EQ(ChartTiming::rowY(5300, 4800, 100, 16), 200.0);
    EXPECT_EQ(ChartTiming::rowY(4800 + 1600, 4800, 100, 16), 0.0) << "one section later wraps to row 0";
    EXPECT_EQ(ChartTiming::rowY(4850, 4800, 100, 16), 20.0);
    EXPECT_EQ(ChartTiming::rowY(5300, 4800, 100, 0), std::nullopt) << "a section of no steps draws nothing";
    EXPECT_EQ(ChartTiming::rowY(NAN, 4800, 100, 16), std::nullopt);
    EXPECT_EQ(ChartTiming::rowY(INFINITY, 4800, 100, 16), std::nullopt);
}

TEST(NoteTypes, OffsetsLabelsAndWrapping) {
    struct Case {
        int32_t type, offset;
        // The offset is 8 times the type, except that types 1 and 2 are swapped (16 and 8). From
        // type 5 on, the label's number is the type minus 4, so 99 is "Custom Note 95".
        const char* label;
    } cases[] = {{0, 0, "Normal Note"},      {1, 16, "Lift Note"},  {2, 8, "Mine Note"},
                 {3, 24, "Death Note"},      {4, 32, "Drain Note"}, {5, 40, "Custom Note 1"},
                 {99, 792, "Custom Note 95"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NoteTypes::kindOffset(c.type), c.offset) << c.type;
        EXPECT_EQ(NoteTypes::label(c.type), c.label);
    }
    // Types run from 0 to 99, and a step past either end comes back in at the other.
    EXPECT_EQ(NoteTypes::moved(0, -1), 99);
    EXPECT_EQ(NoteTypes::moved(99, 1), 0);
    EXPECT_EQ(NoteTypes::moved(3, 1), 4);
}
