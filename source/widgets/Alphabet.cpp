/*
 * Turns a string into a row of AlphaCharacter sprites and, for menu rows, moves that row to its
 * slot. Both ways of showing text first copy `text` into `_finalText` and split that into
 * `splitWords`; addText then has LineLayout place the whole line through placeGlyph, while
 * startTypedText passes the characters to TypedTextTicker. Assigning `text` alone therefore
 * changes no glyphs until one of the two runs again. A menu row's frame starts with the glide, and
 * the new position decides through farFromView whether its letters are updated.
 */
#include "source/widgets/Alphabet.h"

#include "engine/core/FlxG.h"
#include "engine/scene/FlxCamera.h"
#include "source/core/CoolUtil.h"
#include "source/widgets/GlyphSets.h"
#include "source/widgets/LineLayout.h"
#include "source/widgets/MenuMotion.h"
#include "source/widgets/TypedTextTicker.h"

#include "runtime/Log.h"

// An empty text builds nothing: the group starts without glyphs and `lastSprite` stays null.
Alphabet::Alphabet(double x, double y, const std::string& text, bool bold, bool typed, bool stepped,
                   double groupX, double groupY, bool drawHypens, bool isWheel)
    : FlxTypedSpriteGroup(x, y), text(text), _finalText(text), widthOfWords(FlxG::width), isStepped(stepped),
      isWheel(isWheel), groupX(groupX), groupY(groupY), drawHypens(drawHypens), isBold(bold) {
    if (!isStepped) itemType = "Vertical";
    // Comes second, so a wheel row gets D-Shape even when it is not stepped; a stepped row that is
    // no wheel keeps Classic.
    if (isWheel) itemType = "D-Shape";
    if (text.empty()) return;
    if (typed)
        startTypedText();
    else
        addText();
}

// Reads `_finalText`, not `text`, so callers must copy a new text over first.
void Alphabet::doSplitWords() {
    splitWords.assign(GlyphSets::splitCharacters(_finalText));
}

void Alphabet::clearText() {
    // Held in refs so that the glyphs outlive clear(); they are destroyed only once the group has
    // let go of them.
    std::vector<rt::Ref<FlxBasic>> glyphs;
    for (auto* m : get_members())
        if (m) glyphs.push_back(m);
    clear();
    for (auto& g : glyphs)
        g->destroy();
}

AlphaCharacter& Alphabet::placeGlyph(const std::string& letter, const GlyphChoice& choice, double gx,
                                     double gy, int row) {
    auto glyph = rt::make<AlphaCharacter>(gx, gy);
    glyph->row = row;
    // Tested before the kind because bold digits and symbols carry Kind::Bold too and would
    // otherwise end up in createLetter.
    if (isBold)
        glyph->createBold(letter);
    else if (choice.kind == GlyphChoice::Kind::Number)
        glyph->createNumber(letter);
    else if (choice.kind == GlyphChoice::Kind::Symbol)
        glyph->createSymbol(letter);
    else
        glyph->createLetter(letter);
    add(glyph.get());
    lastSprite = glyph;
    return *glyph;
}

void Alphabet::reportMissing(const std::vector<std::string>& letters) const {
    if (letters.empty()) return;
    std::string list;
    for (const auto& l : letters)
        list += (list.empty() ? "\"" : ", \"") + l + "\"";
    RT_LOG(std::string(AlphaCharacter::sheetAtlas) + " has no glyph for " + list + " of the text \"" +
           _finalText + "\"; drawn as blanks");
}

void Alphabet::addText() {
    _finalText = text;
    clearText();
    lastSprite = nullptr;
    // The layout writes the space and escape flags back through references. A text ending in a
    // blank leaves `lastWasSpace` true, and without this reset the next text would start 40 pixels
    // in.
    lastWasSpace = lastWasEscape = xPosResetted = false;
    doSplitWords();
    LineLayout::Font font{&AlphaCharacter::hasFrames,
                          [this](const std::string& token, const GlyphChoice& choice, double cursor) {
                              // The returned width tells the layout where the next glyph begins.
                              return placeGlyph(token, choice, cursor, 0, 0).width;
                          }};
    reportMissing(
        LineLayout::layOut(splitWords.toVector(), isBold, drawHypens, {lastWasSpace, lastWasEscape}, font));
}

void Alphabet::startTypedText() {
    _finalText = text;
    doSplitWords();
    TypedTextTicker::start(*this, splitWords.toVector());
}

void Alphabet::update(double elapsed) {
    if (isMenuItem) {
        double nx = x, ny = y;
        // For example, a Classic row in slot 1 with the default group values on a 1280x720 screen
        // heads for x = 20 + 90 = 110 and y = 1.3 * 120 + 720 * 0.48 = 501.6.
        MenuMotion::glide({itemType, targetY, groupX, groupY}, {double(FlxG::width), double(FlxG::height)},
                          MenuMotion::ratio(elapsed, CoolUtil::fps), nx, ny);
        setPosition(nx, ny);
        // Asked after the move, so a row that glides into range gets its full update in the same
        // frame. The early return bypasses the group's own update, which is why motion and member
        // sync are called here.
        if (farFromView()) {
            if (moves) updateMotion(elapsed);
            syncMembers();
            return;
        }
    }
    FlxTypedSpriteGroup::update(elapsed);
}

void Alphabet::draw() {
    if (isMenuItem && farFromView()) return;
    FlxTypedSpriteGroup::draw();
}

bool Alphabet::farFromView() const {
    const rt::ListOf<FlxCamera>& cameras = getCameras();
    // With several cameras one of them might still show the row, so it counts as near.
    if (cameras.size() != 1 || !cameras[0]) return false;
    const FlxCamera& camera = *cameras[0];
    // Zoomed out, the view reaches further than a screen.
    if (!(camera.get_zoom() >= 1)) return false;
    const double top = y - camera.scroll->y * scrollFactor->y;
    const double left = x - camera.scroll->x * scrollFactor->x;
    // On a 1280x720 camera a row is far past 1440 or before -720 vertically, and past 2560 or
    // before -1280 horizontally.
    return top > 2.0 * camera.height || top < -1.0 * camera.height || left > 2.0 * camera.width ||
           left < -1.0 * camera.width;
}

// The eight defaults belong to the last eight constructor parameters and repeat those in the
// header; change both together.
RT_REFLECT(Alphabet, "Alphabet", "Alphabet") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, std::string, bool, bool, bool, double, double, bool, bool>(
            {std::string(), false, false, true, 90.0, 0.48, false, false})
        .field("delay", &Alphabet::delay)
        .field("paused", &Alphabet::paused)
        .field("targetY", &Alphabet::targetY)
        .field("isMenuItem", &Alphabet::isMenuItem)
        .field("itemType", &Alphabet::itemType)
        .field("text", &Alphabet::text)
        .field("_finalText", &Alphabet::_finalText)
        .field("_curText", &Alphabet::_curText)
        .field("widthOfWords", &Alphabet::widthOfWords)
        .field("yMulti", &Alphabet::yMulti)
        .field("isStepped", &Alphabet::isStepped)
        .field("isWheel", &Alphabet::isWheel)
        .field("groupX", &Alphabet::groupX)
        .field("groupY", &Alphabet::groupY)
        .field("lastSprite", &Alphabet::lastSprite)
        .field("xPosResetted", &Alphabet::xPosResetted)
        .field("lastWasSpace", &Alphabet::lastWasSpace)
        .field("lastWasEscape", &Alphabet::lastWasEscape)
        .field("drawHypens", &Alphabet::drawHypens)
        .field("splitWords", &Alphabet::splitWords)
        .field("isBold", &Alphabet::isBold)
        .field("personTalking", &Alphabet::personTalking)
        .method("addText", &Alphabet::addText)
        .method("clearText", &Alphabet::clearText)
        .method("doSplitWords", &Alphabet::doSplitWords)
        .method("startTypedText", &Alphabet::startTypedText)
        .method("update", &Alphabet::update);
}
