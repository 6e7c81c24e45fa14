#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/scene/FlxSprite.h"
#include "source/widgets/GlyphChoice.h"

// One glyph of the bitmap font: a sprite animated from the shared sheet, bold or plain.
class AlphaCharacter : public FlxSprite {
    RT_CLASS(AlphaCharacter)
  public:
    static constexpr const char* sheetImage = "assets/images/alphabet.png";
    static constexpr const char* sheetAtlas = "assets/images/alphabet.xml";
    static constexpr double frameRate = 24;

    int32_t row = 0;

    explicit AlphaCharacter(double x = 0, double y = 0);

    void createBold(const std::string& letter);
    void createLetter(const std::string& letter);
    void createNumber(const std::string& letter);
    void createSymbol(const std::string& letter);

    // Whether the sheet has frames for the glyph; a pack may leave some out.
    static bool hasFrames(const GlyphChoice& choice);

  private:
    // Registers and plays the glyph's animation under the name `letter`, then places it.
    void show(const std::string& letter, const GlyphChoice& choice);
    static FlxAtlasFrames& sheet();
    // Frames named exactly prefix + number, in number order, so "heart" does not take "heart bold".
    static std::vector<std::string> exactFrames(const std::string& prefix);
};
