/*
 * Maps a note type to its note-data offset and its label, and steps the type around a ring of 100.
 */
#include "source/editors/NoteTypes.h"

#include <array>

namespace {
constexpr std::array<int32_t, 4> firstOffsets{0, 16, 8, 24};
constexpr std::array<const char*, 5> names{"Normal Note", "Lift Note", "Mine Note", "Death Note",
                                           "Drain Note"};
} // namespace

int32_t NoteTypes::kindOffset(int32_t noteType) {
    // Type 3 takes 24 from the table, while type 4 lies past its end and gets 8 * 4 = 32.
    return noteType >= 0 && noteType < int32_t(firstOffsets.size()) ? firstOffsets[size_t(noteType)]
                                                                    : 8 * noteType;
}

std::string NoteTypes::label(int32_t noteType) {
    if (noteType >= 0 && noteType < int32_t(names.size())) return names[size_t(noteType)];
    return "Custom Note " + std::to_string(noteType - 4);
}

int32_t NoteTypes::moved(int32_t noteType, int32_t change) {
    // Summed in 64 bits so it cannot overflow; 0 moved by -1 gives -1, then 99.
    int64_t wrapped = (int64_t(noteType) + change) % count;
    return int32_t(wrapped < 0 ? wrapped + count : wrapped);
}
