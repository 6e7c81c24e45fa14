#include "source/rules/ChartCheck.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Values charts never need; a chart past them is refused or the value is held back.
constexpr size_t mostEntries = 200000;
constexpr double mostLanes = 18;
// Legal but far outside what charts use: kept, with a line in the log.
constexpr double usualTempo = 10000;
constexpr double usualSectionSteps = 1024;

bool isFiniteNumber(const rt::Value& v) {
    return v.isNumber() && std::isfinite(v.asFloat());
}

bool isPositive(const rt::Value& v) {
    return isFiniteNumber(v) && v.asFloat() > 0;
}

std::string shown(const rt::Value& v) {
    return v.isString() ? "\"" + v.asString() + "\"" : v.toString();
}

void skipped(const std::string& place, const std::string& problem) {
    RT_LOG(place + ": " + problem + "; skipped");
}

// A value that makes the clock or the layout meaningless gives way to the default.
void replaced(rt::Record& holder, const char* key, const std::string& place, const std::string& problem,
              rt::Value fallback) {
    RT_LOG(place + ": " + problem + "; " + fallback.toString() + " used");
    holder.set(key, std::move(fallback));
}

void keptUnusual(const rt::Record& holder, const char* key, double usual, const std::string& place) {
    rt::Value v = holder.get(key);
    if (isFiniteNumber(v) && v.asFloat() > usual)
        RT_LOG(place + ": " + key + " " + v.toString() + " is above " + rt::floatToString(usual) + "; kept");
}

// Keeps the entries of the holder's list `key` that keep(entry, index) accepts, in order; a key
// that holds something other than a list is dropped.
template <class Keep>
void keepOnly(rt::Record& holder, const char* key, const std::string& place, Keep keep) {
    rt::Value value = holder.get(key);
    if (value.isNull()) return;
    rt::Array* list = value.asArray();
    if (!list) {
        skipped(place, std::string(key) + " is not a list");
        holder.remove(key);
        return;
    }
    std::vector<rt::Value> kept;
    for (size_t i = 0; i < list->size(); ++i)
        if (keep(list->items()[i], i)) kept.push_back(list->items()[i]);
    list->items() = std::move(kept);
}

std::string tempoProblem(const rt::Value& bpm) {
    return isFiniteNumber(bpm) ? "bpm " + bpm.toString() + " is not above 0" : "bpm is not a finite number";
}

// A section's tempo change to a bad tempo is dropped with its change flag.
void cleanSectionTempo(rt::Record& section, const std::string& place) {
    rt::Value bpm = section.get("bpm");
    if (bpm.isNull() || isPositive(bpm)) return;
    skipped(place, tempoProblem(bpm));
    section.remove("bpm");
    if (section.has("changeBPM")) section.set("changeBPM", false);
}

// Time (element 0) must be a finite number, data (element 1) a lane and kind number: a whole
// number from 0 on.
bool isNote(const rt::Value& entry) {
    rt::Array* note = entry.asArray();
    if (!note) return false;
    const auto& items = note->items();
    if (!items.empty() && !isFiniteNumber(items[0])) return false;
    if (items.size() < 2) return true;
    double data = items[1].isNumber() ? items[1].asFloat() : NAN;
    return data >= 0 && data == std::floor(data) && data <= INT32_MAX;
}

void cleanSection(rt::Record& section, const std::string& place) {
    cleanSectionTempo(section, place);
    keptUnusual(section, "bpm", usualTempo, place);
    rt::Value length = section.get("lengthInSteps");
    if (!length.isNull() && !(isFiniteNumber(length) && length.asFloat() >= 1))
        replaced(section, "lengthInSteps", place,
                 "lengthInSteps " + shown(length) + " is not a length in steps", 16);
    keptUnusual(section, "lengthInSteps", usualSectionSteps, place);
    keepOnly(section, "sectionNotes", place, [&](const rt::Value& entry, size_t i) {
        if (isNote(entry)) return true;
        skipped(place + ", note " + std::to_string(i), "expected an array of a time and a lane from 0");
        return false;
    });
}

// Sections and notes together; a chart past the bound would take more memory than any song needs.
size_t entryCount(const rt::Record& chart) {
    rt::Array* sections = chart.get("notes").asArray();
    if (!sections) return 0;
    size_t count = sections->size();
    for (const rt::Value& section : sections->items())
        if (rt::Array* notes = section.get("sectionNotes").asArray()) count += notes->size();
    return count;
}

void cleanChartValues(rt::Record& chart, const std::string& path) {
    rt::Value bpm = chart.get("bpm");
    if (!bpm.isNull() && !isPositive(bpm)) replaced(chart, "bpm", path, tempoProblem(bpm), 100);
    keptUnusual(chart, "bpm", usualTempo, path);
    rt::Value speed = chart.get("speed");
    if (!speed.isNull() && !isPositive(speed))
        replaced(chart, "speed", path, "speed " + shown(speed) + " is not a scroll speed above 0", 1.0);
    rt::Value lanes = chart.get("preferredNoteAmount");
    if (!lanes.isNull() && !(isFiniteNumber(lanes) && lanes.asFloat() >= 1 && lanes.asFloat() <= mostLanes)) {
        RT_LOG(path + ": preferredNoteAmount " + shown(lanes) + " is not a lane count from 1 to " +
               rt::floatToString(mostLanes) + "; filled from mania");
        chart.remove("preferredNoteAmount");
    }
}

} // namespace

void ChartCheck::clean(rt::Record& chart, const std::string& path) {
    size_t entries = entryCount(chart);
    if (entries > mostEntries)
        throw rt::Error(path + ": " + std::to_string(entries) + " sections and notes, more than " +
                        std::to_string(mostEntries) + "; the chart is not loaded");
    keepOnly(chart, "notes", path, [&](const rt::Value& entry, size_t i) {
        const std::string place = path + ": section " + std::to_string(i);
        rt::Record* section = entry.asRecord();
        if (!section) {
            skipped(place, "not a record");
            return false;
        }
        cleanSection(*section, place);
        return true;
    });
    cleanChartValues(chart, path);
}

void ChartCheck::emptyWithoutNotes(rt::Record& chart, const std::string& path) {
    if (!chart.get("notes").isNull()) return;
    RT_LOG(path + ": no notes; an empty chart");
    chart.set("notes", rt::Value(rt::make<rt::Array>()));
}
