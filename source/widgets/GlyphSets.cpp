/*
 * Holds the font's character sets and the string helpers that the glyph lookup and the line layout
 * share.
 */
#include "source/widgets/GlyphSets.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <cctype>

std::string GlyphSets::alphabet = "abcdefghijklmnopqrstuvwxyz";
std::string GlyphSets::numbers = "1234567890";
// Membership is a substring search, so the letters of each token at the end must stay next to each
// other.
std::string GlyphSets::symbols = ".,'!/?\\-+_#$%&()*:;<=>@[]^|~\"daralauaheart";

std::string GlyphSets::toLower(std::string s) {
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string GlyphSets::toUpper(std::string s) {
    for (auto& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> GlyphSets::splitCharacters(const std::string& text) {
    std::vector<std::string> out;
    // Steps by whole sequences, so a two-byte character yields one element.
    for (size_t i = 0; i < text.size();) {
        size_t len = rt::utf8SequenceLength(static_cast<unsigned char>(text[i]));
        // A cut-off sequence at the end is kept whole rather than read past the text.
        len = std::min(len, text.size() - i);
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}
