/*
 * Splits a chart value by arithmetic on the column count, in 64 bits so that multiples of a large
 * count do not overflow.
 */
#include "source/play/NoteKind.h"

#include "runtime/Error.h"

#include <cmath>

NoteKind::Decoded NoteKind::decode(int32_t value, int32_t noteAmount) {
    if (noteAmount == 0) throw rt::Error(rt::Value("Mod by 0 Error."));
    Decoded d;
    int64_t n = noteAmount, v = value;
    d.column = int32_t(v % n);
    if (v < 2 * n) return d;
    if (v < 4 * n)
        d.band = Band::Mine;
    else if (v < 6 * n)
        d.band = Band::Lift;
    else if (v < 8 * n)
        d.band = Band::Nuke;
    else if (v < 10 * n)
        d.band = Band::Drain;
    else {
        d.band = Band::Special;
        // With N = 4, value 43 is column 3 and 43 / 8 - 5 = 0, the first special entry.
        d.specialIndex = int32_t(v / (2 * n) - 5);
    }
    return d;
}

bool NoteKind::otherSide(double value) {
    return std::fmod(value, 8) > 3;
}

int32_t NoteKind::mineToNuke(int32_t value, int32_t noteAmount) {
    int64_t n = noteAmount, v = value;
    // With N = 4, mine 9 becomes nuke 25, still column 1.
    if (v >= 2 * n && v < 4 * n) return int32_t(v + 4 * n);
    return value;
}
