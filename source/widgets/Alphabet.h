#pragma once

#include "engine/scene/FlxTypedSpriteGroup.h"
#include "source/widgets/AlphaCharacter.h"

#include <string>
#include <vector>

// A line of bitmap-font text made of glyph sprites, laid out at once or typed out one character at
// a time. As a menu item it glides every frame towards the slot `targetY` stands for.
class Alphabet : public FlxTypedSpriteGroup {
    RT_CLASS(Alphabet)
  public:
    static constexpr const char* voicePrefix = "assets/sounds/GF_";

    double delay = 0.05;
    bool paused = false;
    double targetY = 0;
    bool isMenuItem = false;
    std::string itemType = "Classic";
    std::string text;
    std::string _finalText;
    std::string _curText;
    double widthOfWords;
    double yMulti = 1;
    bool isStepped = true;
    bool isWheel = false;
    double groupX = 90;
    double groupY = 0.48;
    rt::Ref<AlphaCharacter> lastSprite;
    bool xPosResetted = false;
    bool lastWasSpace = false;
    bool lastWasEscape = false;
    bool drawHypens = false;
    rt::ListOf<std::string> splitWords;
    bool isBold = false;
    std::string personTalking = "gf";

    Alphabet(double x, double y, const std::string& text = "", bool bold = false, bool typed = false,
             bool stepped = true, double groupX = 90, double groupY = 0.48, bool drawHypens = false,
             bool isWheel = false);

    void addText();
    void clearText();
    void doSplitWords();
    void startTypedText();
    void update(double elapsed) override;
    void draw() override;

    // A menu row a screen or more away from the view: it keeps gliding, but its letters are neither
    // animated nor drawn until it comes near (a list of a thousand rows would visit every letter
    // every frame).
    bool farFromView() const;
    // Adds one glyph at (x, y) in the line's coordinates; it becomes `lastSprite`.
    AlphaCharacter& placeGlyph(const std::string& letter, const GlyphChoice& choice, double x, double y,
                               int row);
    // One log line per text for the glyphs the sheet lacks.
    void reportMissing(const std::vector<std::string>& letters) const;
};
