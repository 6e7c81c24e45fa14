#pragma once

#include <array>
#include <cstdint>

// What a chart's note-data value says: the column, the kind band (two sides of N columns make a
// band of 2N values) and, from 10N on, the index of a song-defined special note.
class NoteKind {
  public:
    // The colour of each column in animation and atlas names: 0 left to 3 right.
    static constexpr std::array<const char*, 4> colours{"purple", "blue", "green", "red"};

    enum class Band { Plain, Mine, Lift, Nuke, Drain, Special };
    struct Decoded {
        int32_t column = 0;
        Band band = Band::Plain;
        int32_t specialIndex = -1; // entry of the special-note list, for Band::Special
    };

    // Throws "Mod by 0 Error." for zero columns, as the note constructor does.
    static Decoded decode(int32_t value, int32_t noteAmount);
    // The side test of the chart: the remainder by 8 above 3 is the other side, whatever N is.
    static bool otherSide(double value);
    // A mine becomes a nuke four bands up when the chart asks for it.
    static int32_t mineToNuke(int32_t value, int32_t noteAmount);
};
