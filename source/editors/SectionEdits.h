#pragma once

#include "runtime/Array.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chart editor's edits of note entries, over plain chart values: which entries a clicked note
// stands for, the entries a click places, a section's swap and its copy.
class SectionEdits {
  public:
    // The grid column of note data: the remainder by 8, with the sign of the data.
    static int32_t column(int32_t noteData) { return noteData % 8; }
    // An entry's note data as a whole number; none when it has no number there.
    static std::optional<int32_t> noteData(const rt::Value& entry);
    // The entries of the list at exactly that time in that grid column, in list order. Entries in
    // one cell go together, whatever their kinds; the other side's column is another cell.
    static std::vector<size_t> matching(const rt::Array& notes, double strumTime, int32_t gridColumn);
    // [strum, data, 0, false, lift].
    static rt::Ref<rt::Array> placed(double strumTime, int32_t noteData, bool lift);
    // The plain note in the matching column of the other side.
    static int32_t twinData(int32_t noteData) { return (noteData + 4) % 8; }
    // The same kind on the other side: the band kept, the column moved by four.
    static int32_t swappedData(int32_t noteData);
    // Moves every entry of the list to the other side in place, keeping its other elements.
    static void swap(rt::Array& notes);
    // The copy of a source entry shifted by that many milliseconds: [time, data, sustain].
    static rt::Ref<rt::Array> shiftedCopy(const rt::Value& entry, double shift);
    // Why a copy by that distance from the current section is refused; none when it may go ahead.
    // destination is set to the section copied into.
    static std::optional<std::string> copyRefusal(int32_t current, int32_t distance, int32_t sections,
                                                  int32_t& destination);
};
