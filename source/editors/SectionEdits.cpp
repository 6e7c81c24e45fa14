/*
 * Works on chart notes held as runtime arrays, where element 0 is the time, 1 the note data and 2
 * the sustain. noteData is the shared gate: matching and swap pass over an entry for which it
 * gives nothing. swap edits the arrays in place, while placed and shiftedCopy build new ones.
 */
#include "source/editors/SectionEdits.h"

#include <algorithm>
#include <cmath>

std::optional<int32_t> SectionEdits::noteData(const rt::Value& entry) {
    rt::Value data = entry.asArray() ? entry.asArray()->at(1) : rt::Value();
    // An infinity or NaN has no whole number to convert to, so it counts as no data.
    if (!data.isNumber() || !std::isfinite(data.asFloat())) return std::nullopt;
    return data.asInt();
}

std::vector<size_t> SectionEdits::matching(const rt::Array& notes, double strumTime, int32_t gridColumn) {
    std::vector<size_t> found;
    for (size_t i = 0; i < notes.size(); ++i) {
        const rt::Value& entry = notes.items()[i];
        rt::Value time = entry.asArray() ? entry.asArray()->at(0) : rt::Value();
        std::optional<int32_t> data = noteData(entry);
        // Times must be exactly equal, with no tolerance, and a column keeps its sign: data -1 is
        // in column -1, not 7.
        if (time.isNumber() && time.asFloat() == strumTime && data && column(*data) == gridColumn)
            found.push_back(i);
    }
    return found;
}

rt::Ref<rt::Array> SectionEdits::placed(double strumTime, int32_t noteData, bool lift) {
    return rt::Array::of(
        {rt::Value(strumTime), rt::Value(noteData), rt::Value(0), rt::Value(false), rt::Value(lift)});
}

int32_t SectionEdits::swappedData(int32_t noteData) {
    // The floored remainder, so negative data swaps back to itself too.
    int64_t d = noteData;
    int64_t side = ((d % 8) + 8) % 8;
    // Data 21 has side 5 and band 16, so it becomes 16 + 1 = 17. Data -1 has side 7 and band -8,
    // so it becomes -5, and -5 returns to -1.
    return int32_t(d - side + (side + 4) % 8);
}

void SectionEdits::swap(rt::Array& notes) {
    for (const rt::Value& entry : notes.items()) {
        std::optional<int32_t> data = noteData(entry);
        if (!data) continue;
        // noteData gave a value, so the entry is known to be an array.
        rt::Array& note = *entry.asArray();
        // A Float stays a Float, so the written chart keeps its number kinds.
        int32_t swapped = swappedData(*data);
        note.set(1, note.at(1).isFloat() ? rt::Value(double(swapped)) : rt::Value(swapped));
    }
}

rt::Ref<rt::Array> SectionEdits::shiftedCopy(const rt::Value& entry, double shift) {
    rt::Array* note = entry.asArray();
    rt::Value time = note ? note->at(0) : rt::Value();
    rt::Value sustain = note ? note->at(2) : rt::Value();
    return rt::Array::of({rt::Value(time.asFloat() + shift), note ? note->at(1) : rt::Value(),
                          sustain.isNull() ? rt::Value(0) : sustain});
}

std::optional<std::string> SectionEdits::copyRefusal(int32_t current, int32_t distance, int32_t sections,
                                                     int32_t& destination) {
    if (distance == 0) return "a copy distance of 0 would copy the section into itself";
    // Near the start the destination moves forward so that the source is not negative: section 1
    // with distance 4 copies 0 into 4. A negative distance copies from a later section: 6 with -2
    // reads 8.
    destination = std::max(current, distance);
    int64_t source = int64_t(destination) - distance;
    if (destination >= sections)
        return "there is no section " + std::to_string(destination) + " to copy into";
    if (source < 0 || source >= sections)
        return "there is no section " + std::to_string(source) + " to copy from";
    return std::nullopt;
}
