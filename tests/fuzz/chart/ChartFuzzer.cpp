// Any chart text is read the way the chart loader reads one: it fails with rt::Error naming the
// file, or it is cleaned, filled in and planned into notes without crashing or running away.
#include "runtime/Error.h"
#include "runtime/Json.h"
#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"
#include "source/play/NoteSchedule.h"
#include "source/rules/ChartCheck.h"
#include "source/rules/ChartDefaults.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The options the fill-in rules read, without an options file.
    OptionsHandler::lastOptions = rt::make<rt::Record>();
    OptionsHandler::needToRefresh = false;
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t close = text.rfind('}');
    if (close == std::string::npos) return 0;
    text.resize(close + 1);
    try {
        rt::Value root = rt::parseJson(text, "fuzz.json");
        rt::Value song = root.get("song");
        rt::Record* chart = song.asRecord();
        if (!chart) return 0;
        ChartCheck::clean(*chart, "fuzz.json");
        ChartDefaults::fill(*chart);
        ChartCheck::emptyWithoutNotes(*chart, "fuzz.json");
        rt::Value bpm = chart->get("bpm");
        NoteSchedule::Settings settings;
        settings.noteAmount =
            chart->get("preferredNoteAmount").isNumber() ? chart->get("preferredNoteAmount").asInt() : 4;
        settings.stepCrochet = 60 / (bpm.isNumber() ? bpm.asFloat() : 100) * 1000 / 4;
        auto plan = NoteSchedule::plan(rt::Value(chart), settings);
        auto order = NoteSchedule::spawnOrder(plan);
        if (order.size() != plan.size()) {
            std::fprintf(stderr, "the spawn order lost notes: %zu of %zu\n", order.size(), plan.size());
            std::abort();
        }
    } catch (const rt::Error& e) {
        if (std::string(e.what()).find("fuzz.json") == std::string::npos) {
            std::fprintf(stderr, "chart error without its file: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
