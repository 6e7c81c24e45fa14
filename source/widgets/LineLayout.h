#pragma once

#include "source/widgets/GlyphChoice.h"

#include <functional>
#include <string>
#include <vector>

// Lays a line of text out at once: blanks and hidden hyphens become one 40-pixel gap before the next glyph,
// a backslash or backtick escapes the next character into an arrow or heart token, and characters the font
// cannot draw are left out. Positions are relative to the line's origin.
class LineLayout {
  public:
    struct Flags {
        bool& lastWasSpace;
        bool& lastWasEscape;
    };
    // The owner's font: whether it has frames for a choice, and placing a glyph (returns its width).
    struct Font {
        std::function<bool(const GlyphChoice&)> has;
        std::function<double(const std::string& token, const GlyphChoice&, double x)> place;
    };

    static constexpr double spaceWidth = 40;

    // Returns the characters that passed the sets but had no frames in the font (drawn as blanks).
    static std::vector<std::string> layOut(const std::vector<std::string>& characters, bool bold,
                                           bool drawHypens, Flags flags, const Font& font);
    // The character after an escape: arrows and the heart by letter, anything else stays itself.
    static std::string escaped(const std::string& c);
};
