/*
 * Types one character per tick, leaving drawing, measuring and chance to Target and Dice. Line
 * holds references, so its row height and flags outlast the tick and reach other runs. Cursor,
 * index and row stay with this run.
 */
#include "source/widgets/TypedTextRun.h"

#include "source/widgets/GlyphSets.h"

GlyphChoice TypedTextRun::choose(const std::string& c, bool bold) const {
    if (bold) return GlyphChoice::bold(c);
    if (GlyphSets::isNumber(c)) return GlyphChoice::number(c);
    if (GlyphSets::isSymbol(c)) return GlyphChoice::symbol(c);
    return GlyphChoice::letter(c);
}

double TypedTextRun::tick(Line line, Target& target, Dice& dice) {
    if (index_ < characters_.size()) {
        const std::string& c = characters_[index_];
        if (c == "\n") {
            line.yMulti += 1;
            line.xPosResetted = true;
            cursor_ = 0;
            row_ += 1;
        }
        if (c == " ") line.lastWasSpace = true;
        if (GlyphSets::isDrawable(c)) {
            GlyphChoice choice = choose(c, line.bold);
            if (!target.hasGlyph(choice)) {
                target.missingGlyph(c);
                line.lastWasSpace = true;
            } else {
                double lastWidth = target.lastGlyphWidth();
                // A space adds its gap only when the next glyph lands: after a 40-wide glyph at
                // cursor 0, a space puts the next at 40 + 3 + 20 = 63, or 153 when plain.
                if (lastWidth >= 0 && !line.xPosResetted)
                    cursor_ += lastWidth + 3;
                else
                    line.xPosResetted = false;
                if (line.lastWasSpace) {
                    cursor_ += 20;
                    line.lastWasSpace = false;
                }
                double x = cursor_ + (line.bold ? 0 : plainIndent);
                target.placeGlyph(c, choice, x, 55 * line.yMulti, row_);
                if (dice.floatBetween(0, 100) < voiceChance) target.voice(dice.intBetween(1, 4));
            }
        }
        ++index_;
    }
    return dice.floatBetween(0.04, 0.09);
}
