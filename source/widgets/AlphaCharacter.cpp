/*
 * Turns a letter into an animated sprite using frames from one sheet that all characters share.
 * Each create method asks GlyphChoice for a frame prefix, and show registers the matching frames
 * under the letter's name, plays them and places the sprite.
 */
#include "source/widgets/AlphaCharacter.h"

#include "engine/render/FlxGraphic.h"
#include "source/core/OptionalContent.h"
#include "source/widgets/GlyphSets.h"

#include <algorithm>
#include <cctype>

namespace {
// Shared by all characters and held here between uses; go through sheet(), which reloads it when
// it has been destroyed.
rt::Ref<FlxAtlasFrames> loadedSheet;

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

AlphaCharacter::AlphaCharacter(double x, double y) : FlxSprite(x, y) {
    set_frames(&sheet());
    antialiasing = true;
}

FlxAtlasFrames& AlphaCharacter::sheet() {
    // Every glyph shares one sheet; it is read again only when its graphic was let go.
    if (!loadedSheet || loadedSheet->isDestroyed() || !loadedSheet->parent ||
        loadedSheet->parent->isDestroyed())
        loadedSheet = OptionalContent::sparrow(sheetImage, sheetAtlas);
    return *loadedSheet;
}

std::vector<std::string> AlphaCharacter::exactFrames(const std::string& prefix) {
    std::vector<std::pair<long long, std::string>> found;
    for (auto* frame : sheet().frames) {
        if (!frame) continue;
        const std::string& name = frame->name;
        // A name equal to the prefix has no number; its empty rest would pass the digit test and
        // make stoll throw.
        if (name.size() <= prefix.size() || !startsWith(name, prefix)) continue;
        auto rest = name.substr(prefix.size());
        // The length limit keeps the number well within stoll's range.
        if (rest.size() > 9 ||
            !std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit((unsigned char)c); }))
            continue;
        found.emplace_back(std::stoll(rest), name);
    }
    // Sorts by value, since text order would put 10 before 2; frames with equal numbers, such as 0
    // and 0000, keep their sheet order.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& f : found)
        names.push_back(f.second);
    return names;
}

// Matches by prefix alone, as loosely as the fallback in show, so frames without a plain number
// ending count too.
bool AlphaCharacter::hasFrames(const GlyphChoice& choice) {
    if (choice.kind == GlyphChoice::Kind::None) return false;
    for (auto* frame : sheet().frames)
        if (frame && startsWith(frame->name, choice.prefix)) return true;
    return false;
}

void AlphaCharacter::show(const std::string& letter, const GlyphChoice& choice) {
    // With no glyph chosen, the sprite keeps its animation and position.
    if (choice.kind == GlyphChoice::Kind::None) return;
    auto names = exactFrames(choice.prefix);
    if (names.empty())
        animation->addByPrefix(letter, choice.prefix, frameRate, true, false, false);
    else
        animation->addByNames(letter, names, frameRate, true, false, false);
    // The animation must be playing before updateHitbox, which sizes the box from the current
    // frame.
    animation->play(letter, true, false, 0);
    if (choice.kind == GlyphChoice::Kind::Letter) {
        // Comes first because the placement reads height: a glyph 50 high on row 2 gets y = 110 -
        // 50 + 120 = 180.
        updateHitbox();
        // Plain letters stand on a baseline 110 below the glyph's origin, 60 lower per typed row.
        y = 110 - height + row * 60;
        return;
    }
    // Added to the current y, so showing another such glyph on this sprite shifts it again,
    // whereas a plain letter sets y outright.
    y += choice.shift;
    updateHitbox();
}

void AlphaCharacter::createBold(const std::string& letter) {
    show(letter, GlyphChoice::bold(letter));
}
void AlphaCharacter::createLetter(const std::string& letter) {
    show(letter, GlyphChoice::letter(letter));
}
void AlphaCharacter::createNumber(const std::string& letter) {
    show(letter, GlyphChoice::number(letter));
}
void AlphaCharacter::createSymbol(const std::string& letter) {
    show(letter, GlyphChoice::symbol(letter));
}

RT_REFLECT(AlphaCharacter, "AlphaCharacter", "AlphaCharacter") {
    b.parent<FlxSprite>()
        .ctor<double, double>({0.0, 0.0})
        .field("row", &AlphaCharacter::row)
        .method("createBold", &AlphaCharacter::createBold)
        .method("createLetter", &AlphaCharacter::createLetter)
        .method("createNumber", &AlphaCharacter::createNumber)
        .method("createSymbol", &AlphaCharacter::createSymbol)
        .staticField("alphabet", &GlyphSets::alphabet)
        .staticField("numbers", &GlyphSets::numbers)
        .staticField("symbols", &GlyphSets::symbols);
}
