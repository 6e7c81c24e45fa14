/*
 * Turns a rating into a signed health amount in two steps: the size comes from a table or the flat
 * rule, then the note's fixed amount or multiplier and the play state's factor are applied. Mines
 * and nukes return before either step. No state is kept, so the result depends on the arguments
 * alone.
 */
#include "source/play/NoteHealth.h"

#include <array>

namespace {

// The position here is the rank, and both size tables are read by it, so the three must keep the
// same order.
constexpr std::array<const char*, 6> ratings{"sick", "good", "bad", "shit", "wayoff", "miss"};
constexpr std::array<double, 6> sizes{0.07, 0.03, 0.03, 0.06, 0.06, 0.04};
constexpr std::array<double, 6> vornSizes{0.1, 0.04, 0.06, 0.2, 0.2, 0.04};
constexpr int missRank = 5;
constexpr int badRank = 2;

} // namespace

int NoteHealth::rank(const std::string& rating) {
    for (size_t i = 0; i < ratings.size(); ++i)
        if (rating == ratings[i]) return int(i);
    return -1;
}

double NoteHealth::unscaled(const Note& note, const std::string& rating, bool vornHealth) {
    int r = rank(rating);
    // An absent cutoff counts as "bad"; any other text than the six ratings turns every rating off.
    int cutoff = note.healCutoff ? rank(*note.healCutoff) : badRank;
    if (note.consistentHealth) {
        bool loss = r >= 0 && cutoff >= 0 && r >= cutoff;
        return loss ? -0.04 : 0.04;
    }
    if (r < 0 || cutoff < 0) return 0;
    if (r == missRank) return -0.04;
    double size = (vornHealth ? vornSizes : sizes)[size_t(r)];
    // The cutoff rating itself already costs health: by default "good" gives 0.03 and "bad" takes
    // 0.03.
    return r < cutoff ? size : -size;
}

double NoteHealth::change(const Note& note, const std::string& rating, const Factors& factors) {
    if (note.mine) return rating == "miss" ? 0 : -0.45;
    if (note.nuke) return rating == "miss" ? 0 : -69;
    double g = note.ignoreHealthMods ? 1 : factors.gain;
    double l = note.ignoreHealthMods ? 1 : factors.loss;
    double h = unscaled(note, rating, factors.vornHealth);
    // A fixed amount replaces both the table size and the multiplier, but the gain or loss factor
    // still applies.
    if (h > 0) return note.healAmount ? *note.healAmount * g : h * note.healMultiplier * g;
    return note.damageAmount ? *note.damageAmount * l : h * note.damageMultiplier * l;
}
