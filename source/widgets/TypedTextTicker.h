#pragma once

#include "source/widgets/TypedTextRun.h"

#include "runtime/Object.h"

class Alphabet;
class FlxTimer;

// Drives one typing run of a line from an engine timer: the first character after 0.05 s, the
// rest at the run's irregular pace, with voice blips through the sound front end.
class TypedTextTicker : public TypedTextRun::Target, public TypedTextRun::Dice {
  public:
    static constexpr const char* voiceExtension = ".ogg";

    // A run with no character starts no timer (a timer of no loops would never end).
    static void start(Alphabet& line, std::vector<std::string> characters);

    TypedTextTicker(Alphabet& line, std::vector<std::string> characters);

    bool hasGlyph(const GlyphChoice& choice) override;
    double lastGlyphWidth() override;
    void placeGlyph(const std::string& c, const GlyphChoice& choice, double x, double y, int row) override;
    void voice(int n) override;
    void missingGlyph(const std::string& c) override { missing_.push_back(c); }
    double floatBetween(double min, double max) override;
    int intBetween(int min, int max) override;

  private:
    void tick(FlxTimer& timer);

    rt::Weak<Alphabet> line_;
    TypedTextRun run_;
    std::vector<std::string> missing_;
};
