#pragma once

#include <string>

// Which atlas animation a character (or picture token: "la", "ra", "ua", "da", "heart") takes, and how far
// the glyph moves down. Plain letters are placed by their height instead of a shift (see AlphaCharacter).
struct GlyphChoice {
    enum class Kind { Bold, Letter, Number, Symbol, None };

    Kind kind = Kind::None;
    std::string prefix;
    double shift = 0;

    static GlyphChoice bold(const std::string& c);
    static GlyphChoice number(const std::string& c);
    static GlyphChoice symbol(const std::string& c);
    // Letters by case; digits and symbols fall through to their own styles; anything else is None.
    static GlyphChoice letter(const std::string& c);

    bool operator==(const GlyphChoice&) const = default;
};
