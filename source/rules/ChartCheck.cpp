#include "source/rules/ChartCheck.h"

#include "runtime/Array.h"
#include "runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace {

bool isFiniteNumber(const rt::Value& v) {
    return v.isNumber() && std::isfinite(v.asFloat());
}

void skipped(const std::string& place, const std::string& problem) {
    RT_LOG(place + ": " + problem + "; skipped");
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

// A tempo the record carries must be a finite number; a bad one is dropped with its change flag.
void cleanTempo(rt::Record& holder, const std::string& place) {
    rt::Value bpm = holder.get("bpm");
    if (bpm.isNull() || isFiniteNumber(bpm)) return;
    skipped(place, "bpm is not a finite number");
    holder.remove("bpm");
    if (holder.has("changeBPM")) holder.set("changeBPM", false);
}

// Time (element 0) and data (element 1) must be numbers where the entry has them.
bool isNote(const rt::Value& entry) {
    rt::Array* note = entry.asArray();
    if (!note) return false;
    const auto& items = note->items();
    return std::all_of(items.begin(), items.begin() + long(std::min<size_t>(items.size(), 2)),
                       isFiniteNumber);
}

void cleanSection(rt::Record& section, const std::string& place) {
    cleanTempo(section, place);
    keepOnly(section, "sectionNotes", place, [&](const rt::Value& entry, size_t i) {
        if (isNote(entry)) return true;
        skipped(place + ", note " + std::to_string(i), "expected an array of numbers");
        return false;
    });
}

} // namespace

void ChartCheck::clean(rt::Record& chart, const std::string& path) {
    cleanTempo(chart, path);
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
}
