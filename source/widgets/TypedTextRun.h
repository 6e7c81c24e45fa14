#pragma once

#include "source/widgets/GlyphChoice.h"

#include <string>
#include <vector>

// One run of typed text: each tick adds the next character as a glyph, breaks the row at a line feed and
// sometimes plays a voice blip; the pace between ticks is irregular. Several runs may type into one line.
class TypedTextRun {
  public:
    // The line's own state, shared by every run on it.
    struct Line {
        double& yMulti;
        bool& xPosResetted;
        bool& lastWasSpace;
        bool bold;
    };
    class Target {
      public:
        virtual ~Target() = default;
        virtual bool hasGlyph(const GlyphChoice& choice) = 0;
        // Width of the glyph placed last (its hitbox brought up to date), or a negative value when none.
        virtual double lastGlyphWidth() = 0;
        virtual void placeGlyph(const std::string& c, const GlyphChoice& choice, double x, double y,
                                int row) = 0;
        virtual void voice(int n) = 0;
        // A character that passed the sets but has no frames; reported once per run by the owner.
        virtual void missingGlyph(const std::string& c) = 0;
    };
    class Dice {
      public:
        virtual ~Dice() = default;
        virtual double floatBetween(double min, double max) = 0;
        virtual int intBetween(int min, int max) = 0;
    };

    static constexpr double firstInterval = 0.05;
    static constexpr double voiceChance = 40;
    static constexpr double voiceVolume = 0.4;

    explicit TypedTextRun(std::vector<std::string> characters) : characters_(std::move(characters)) {}

    // Ticks the run takes: one per character.
    int ticks() const { return int(characters_.size()); }
    bool finished() const { return index_ >= characters_.size(); }
    // One character; returns the interval before the next tick.
    double tick(Line line, Target& target, Dice& dice);
    // Plain text stands this far right of the cursor.
    static constexpr double plainIndent = 90;

  private:
    GlyphChoice choose(const std::string& c, bool bold) const;

    std::vector<std::string> characters_;
    double cursor_ = 0;
    size_t index_ = 0;
    int row_ = 0;
};
