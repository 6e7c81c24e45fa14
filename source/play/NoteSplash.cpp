/*
 * Shows a short impact animation at a given position. The constructor loads the pack's splash
 * atlas and registers two animations per column, then hands over to setupNoteSplash(), which also
 * restarts a used splash without loading anything again. update() kills the sprite once the
 * animation has run out.
 */
#include "source/play/NoteSplash.h"

#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "source/core/DynamicAtlasFrames.h"
#include "source/play/NoteKind.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"
#include "source/play/UiPack.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> impactColours{"purple", " blue", "green", "red"};

} // namespace

NoteSplash::NoteSplash(double x, double y, int32_t noteData) : FlxSprite(x, y) {
    rt::Value entry = UiPack::entryFor(recordField(PlayState::SONG, "uiType"));
    std::string folder = std::string(UiPack::packFolder) + UiPack::uses(entry);
    set_frames(DynamicAtlasFrames::fromSparrow(rt::Value(folder + "/noteSplashes.png"),
                                               folder + "/noteSplashes.xml"));
    for (size_t c = 0; c < impactColours.size(); ++c) {
        // The first impact of the blue column has two blanks in the atlas.
        animation->addByPrefix("note" + std::to_string(c) + "-0",
                               std::string("note impact 1 ") + impactColours[c], 24, false, false, false);
        animation->addByPrefix("note" + std::to_string(c) + "-1",
                               std::string("note impact 2 ") + NoteKind::colours[c], 24, false, false, false);
    }
    setupNoteSplash(x, y, noteData);
}

void NoteSplash::setupNoteSplash(double x, double y, int32_t noteData) {
    setPosition(x, y);
    set_alpha(0.6);
    // Names follow the constructor's pattern: column 2 with draw 1 plays "note2-1".
    std::string name =
        "note" + std::to_string(noteData) + "-" + std::to_string(FlxG::random->intRange(0, 1, rt::Value()));
    // A column without art (charts of more than four columns) shows the same column's art of lane 0.
    if (!animation->exists(name)) name = "note0-" + name.substr(name.size() - 1);
    animation->play(name, true, false, 0);
    // The rate is set after play(), when the current animation is the one just started.
    if (FlxAnimation* playing = animation->get_curAnim())
        playing->set_frameRate(frameRate(FlxG::random->intRange(-2, 2, rt::Value())));
    // The hitbox is measured after play() so that the offset uses the size of the new animation's
    // frame.
    updateHitbox();
    offset->set(width * 0.3, height * 0.3);
}

void NoteSplash::update(double elapsed) {
    // Tested before the base update, so an animation that ends during this update is killed on the
    // next one.
    if (animation->get_finished()) kill();
    FlxSprite::update(elapsed);
}

RT_REFLECT(NoteSplash, "NoteSplash", "NoteSplash") {
    b.parent<FlxSprite>()
        .ctor<double, double, int32_t>({0.0, 0.0, 0})
        .method("setupNoteSplash", &NoteSplash::setupNoteSplash, {0})
        .method("update", &NoteSplash::update);
}
