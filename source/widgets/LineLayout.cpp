/*
 * Walks the characters once, turning blanks and escapes into flags and the rest into placed
 * glyphs. The font callbacks supply the frames test and each glyph's width, so the cursor follows
 * real widths.
 */
#include "source/widgets/LineLayout.h"

#include "source/widgets/GlyphSets.h"

std::string LineLayout::escaped(const std::string& c) {
    if (c == "<") return "la";
    if (c == ">") return "ra";
    if (c == "^") return "ua";
    if (c == "v") return "da";
    if (c == "h") return "heart";
    return c;
}

std::vector<std::string> LineLayout::layOut(const std::vector<std::string>& characters, bool bold,
                                            bool drawHypens, Flags flags, const Font& font) {
    std::vector<std::string> missing;
    double cursor = 0;
    bool placedBefore = false;
    double lastRight = 0;
    for (const auto& c : characters) {
        // A run of blanks only sets the flag again, so it makes a single gap. A pending escape
        // survives it and applies to the next character.
        if (c == " " || (c == "-" && !drawHypens)) {
            flags.lastWasSpace = true;
            continue;
        }
        // A second escape character in a row is not caught here, so it stands for itself.
        if ((c == "\\" || c == "`") && !flags.lastWasEscape) {
            flags.lastWasEscape = true;
            continue;
        }
        std::string token = c;
        if (flags.lastWasEscape) {
            token = escaped(c);
            flags.lastWasEscape = false;
        }
        // Characters outside the sets vanish without leaving a gap, unlike those the sheet lacks.
        if (!GlyphSets::isDrawable(token)) continue;
        GlyphChoice choice = bold ? GlyphChoice::bold(token) : GlyphChoice::letter(token);
        if (!font.has(choice)) {
            // A pack whose sheet lacks this glyph still shows the rest of the line.
            missing.push_back(token);
            flags.lastWasSpace = true;
            continue;
        }
        // With glyphs 30 wide, "a b" puts a at 0 and b at 30 + 40 = 70; a leading blank starts the
        // line at 40.
        if (placedBefore) cursor = lastRight;
        if (flags.lastWasSpace) {
            cursor += spaceWidth;
            flags.lastWasSpace = false;
        }
        lastRight = cursor + font.place(token, choice, cursor);
        placedBefore = true;
    }
    return missing;
}
