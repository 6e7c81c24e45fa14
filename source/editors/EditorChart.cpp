/*
 * Supplies the records the editor starts from and fills the gaps in charts it loads. prepare takes
 * its fallback values from defaultChart, so the two cannot drift apart. The section helpers read
 * the notes list afresh on each call and accept a chart that has none.
 */
#include "source/editors/EditorChart.h"

#include "runtime/Array.h"
#include "runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace {
// The keys whose fields the frame loop copies back into the chart.
constexpr const char* copiedBack[] = {"song", "bpm",   "player1",      "player2",
                                      "gf",   "stage", "cutsceneType", "uiType"};
} // namespace

// Each call builds a new record with its own notes array, so charts never share sections.
rt::Ref<rt::Record> EditorChart::defaultChart() {
    return rt::Record::of({{"song", "Test"},
                           {"notes", rt::make<rt::Array>()},
                           {"bpm", 150},
                           {"needsVoices", true},
                           {"speed", 1.0},
                           {"player1", "bf"},
                           {"player2", "dad"},
                           {"gf", "gf"},
                           {"stage", "stage"},
                           {"cutsceneType", "none"},
                           {"uiType", "normal"},
                           {"isMoody", false},
                           {"isHey", false},
                           {"isCheer", false},
                           {"isSpooky", false},
                           {"preferredNoteAmount", 4},
                           {"mania", 0},
                           {"forceJudgements", false},
                           {"convertMineToNuke", false}});
}

rt::Ref<rt::Record> EditorChart::newSection(int32_t lengthInSteps, const rt::Value& bpm) {
    return rt::Record::of({{"lengthInSteps", lengthInSteps},
                           {"bpm", bpm},
                           {"changeBPM", false},
                           {"mustHitSection", true},
                           {"sectionNotes", rt::make<rt::Array>()},
                           {"typeOfSection", 0},
                           {"altAnim", false},
                           {"altAnimNum", 0}});
}

void EditorChart::prepare(rt::Record& chart, const std::string& source) {
    if (!chart.get("notes").asArray()) {
        // A missing list is normal and is replaced silently; a value of another type is dropped,
        // so that is logged.
        if (!chart.get("notes").isNull())
            RT_LOG(source + ": notes is not a list of sections; the editor starts a new list");
        chart.set("notes", rt::make<rt::Array>());
    }
    auto defaults = defaultChart();
    // Only keys that read as null are filled, so values such as 0 or an empty string are kept.
    for (const char* key : copiedBack)
        if (chart.get(key).isNull()) chart.set(key, defaults->get(key));
}

int32_t EditorChart::sectionCount(const rt::Record& chart) {
    rt::Array* notes = chart.get("notes").asArray();
    return notes ? notes->length() : 0;
}

bool EditorChart::needsEmptySection(const rt::Record& chart) {
    rt::Array* notes = chart.get("notes").asArray();
    if (!notes || notes->size() == 0) return true;
    // A last section whose sectionNotes is not a list counts as needing nothing after it.
    rt::Array* last = notes->items().back().get("sectionNotes").asArray();
    return last && last->size() > 0;
}

int32_t EditorChart::openingSection(int32_t lastSection, const rt::Record& chart) {
    // With 5 sections, 9 opens section 4 and -1 opens 0. The inner max keeps the upper bound at 0
    // for an empty chart, as clamp requires bounds in order.
    return std::clamp(lastSection, 0, std::max(0, sectionCount(chart) - 1));
}

rt::Value EditorChart::number(const rt::Value& old, double value) {
    // The range test comes before the cast because converting a double beyond int32_t is
    // undefined. Infinity fails it, and NaN fails the floor comparison, so both stay floating
    // point.
    const bool whole = std::floor(value) == value && std::abs(value) <= 2147483647.0;
    // An old 150 given 160.0 becomes the integer 160, and given 160.5 a float; an old 1.0 given
    // 2.0 stays a float.
    return (old.isInt() || old.isNull()) && whole ? rt::Value(int32_t(value)) : rt::Value(value);
}
