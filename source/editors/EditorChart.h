#pragma once

#include "runtime/Record.h"

#include <cstdint>
#include <string>

// The chart record as the editor opens it: the default chart, new sections, the keys its fields
// write back every frame, and the empty section at the end that the grid follows the music into.
class EditorChart {
  public:
    // song "Test", tempo 150, no sections, voices needed, and the presentation keys.
    static rt::Ref<rt::Record> defaultChart();
    static rt::Ref<rt::Record> newSection(int32_t lengthInSteps, const rt::Value& bpm);
    // Readies a chart for the editor without changing anything it holds: a `notes` list when it
    // has none, and the default chart's value for each key that a field copies back every frame
    // (song name, tempo, characters, stage, UI and cutscene) and that the chart lacks.
    static void prepare(rt::Record& chart, const std::string& source);
    // One empty section more is due when the chart has none or its last section has notes.
    static bool needsEmptySection(const rt::Record& chart);
    // The section to open on: the restored one held within the chart.
    static int32_t openingSection(int32_t lastSection, const rt::Record& chart);
    static int32_t sectionCount(const rt::Record& chart);
    // A number the editor writes in place of old: an integer where old was one (or absent) and the
    // new value is whole, so the written chart keeps its Int and Float apart.
    static rt::Value number(const rt::Value& old, double value);
};
