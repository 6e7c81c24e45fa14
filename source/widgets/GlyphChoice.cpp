/*
 * Maps a character or picture token to the name prefix of its atlas animation and a downward
 * shift. Characters with a spelled-out name are found in two tables, one for bold and one for
 * plain; the others build their prefix from the character itself. The letter entry point sorts
 * plain characters into letters, numbers and symbols, while bold handles all of them alone.
 */
#include "source/widgets/GlyphChoice.h"

#include "source/widgets/GlyphSets.h"

namespace {

struct Named {
    const char* character;
    const char* prefix;
    double shift;
};

const Named boldNames[] = {
    {"!", "exclamation point bold", 0}, {"\"", "quote", 0},
    {"'", "apostraphie bold", 0},       {",", "comma bold", 50},
    {".", "period bold", 50},           {"/", "fs bold", 0},
    {"?", "question mark bold", 0},     {"\\", "bs bold", 0},
    {"da", "down arrow bold", 0},       {"heart", "heart bold", 0},
    {"la", "left arrow bold", 0},       {"ra", "right arrow bold", 0},
    {"ua", "up arrow bold", 0},
};

// Not simply the bold table without its suffix: the comma has no shift here but 50 in bold, and
// the double quote has no entry.
const Named plainNames[] = {
    {"!", "exclamation point", 0},
    {"'", "apostraphie", 0},
    {",", "comma", 0},
    {".", "period", 50},
    {"/", "fs", 0},
    {"?", "question mark", 0},
    {"\\", "bs", 0},
    {"da", "down arrow", 0},
    {"heart", "heart", 0},
    {"la", "left arrow", 0},
    {"ra", "right arrow", 0},
    {"ua", "up arrow", 0},
};

// Symbols without a name of their own sit lower when they are drawn near the baseline.
double lineShift(const std::string& c) {
    if (c == "+" || c == "-" || c == "~") return 25;
    if (c == "_") return 50;
    return 0;
}

// Returns a pointer into the static table, or null when the character has no special name.
template <size_t N> const Named* lookup(const Named (&table)[N], const std::string& c) {
    for (const auto& n : table)
        if (c == n.character) return &n;
    return nullptr;
}

} // namespace

GlyphChoice GlyphChoice::bold(const std::string& c) {
    // This search is case-sensitive, so "a" becomes "A bold" here, while "A" misses and gets the
    // same "A bold" from the last line.
    if (GlyphSets::alphabet.find(c) != std::string::npos || GlyphSets::isNumber(c))
        return {Kind::Bold, GlyphSets::toUpper(c) + " bold", 0};
    if (auto* n = lookup(boldNames, c)) return {Kind::Bold, n->prefix, n->shift};
    return {Kind::Bold, c + " bold", lineShift(c)};
}

GlyphChoice GlyphChoice::number(const std::string& c) {
    return {Kind::Number, c, 0};
}

GlyphChoice GlyphChoice::symbol(const std::string& c) {
    if (auto* n = lookup(plainNames, c)) return {Kind::Symbol, n->prefix, n->shift};
    return {Kind::Symbol, GlyphSets::toLower(c), lineShift(c)};
}

GlyphChoice GlyphChoice::letter(const std::string& c) {
    // Letters must be ruled out first: the symbol set contains the letters of the token names, so
    // "d" would also pass as a symbol.
    if (!GlyphSets::inAlphabet(c)) {
        if (GlyphSets::isNumber(c)) return number(c);
        if (GlyphSets::isSymbol(c)) return symbol(c);
        return {};
    }
    // "a" equals its lowercase form and gives "a lowercase"; "A" does not and gives "A capital".
    bool lower = c == GlyphSets::toLower(c);
    return {Kind::Letter, c + (lower ? " lowercase" : " capital"), 0};
}
