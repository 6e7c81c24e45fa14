/*
 * Keeps the editor's note sheet, its numbered copies and the animation sets built over both in
 * function-local statics that last until reset. customFrames makes a copy from frames() on first
 * use and publishes its graphic in EdtNote::coolCustomGraphics under the same index, so the two
 * lists line up. firstStamp answers only for a slot that customFrames has already made, so
 * customFrames comes first.
 */
#include "source/editors/EdtNoteSheet.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/render/FlxGraphic.h"
#include "source/core/OptionalContent.h"
#include "source/editors/EdtNote.h"

#include <vector>

namespace {

rt::Ref<FlxAtlasFrames>& shared() {
    static rt::Ref<FlxAtlasFrames> frames;
    return frames;
}

struct Copy {
    rt::Ref<FlxAtlasFrames> frames;
    unsigned stamped = 0; // one bit per column
};

std::vector<Copy>& copies() {
    static std::vector<Copy> list;
    return list;
}

// Found by frames address and look together. The pointer owns nothing, so an entry must not
// outlive its sheet: a later sheet at the same address would be given the old animations.
struct Look {
    const FlxFramesCollection* frames; // the shared sheet or a copy, both let go together with this
    int32_t look;
    rt::Ref<FlxSprite> sprite;
};

std::vector<Look>& looksMade() {
    static std::vector<Look> list;
    return list;
}

// The sheet's frames over a graphic of their own, so drawing into it leaves the sheet alone.
rt::Ref<FlxAtlasFrames> privateCopy(FlxAtlasFrames& sheet) {
    auto bitmap = sheet.parent->bitmap->clone();
    FlxGraphic* graphic = FlxGraphic::fromBitmapData(bitmap.get(), true, "", false);
    auto copy = rt::make<FlxAtlasFrames>(graphic);
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        FlxFrame* f = sheet.frames[i];
        copy->addAtlasFrame(*f->frame, f->sourceSize->x, f->sourceSize->y, f->offset->x, f->offset->y,
                            f->name, f->angle);
    }
    return copy;
}

} // namespace

FlxAtlasFrames& EdtNoteSheet::frames() {
    if (!shared()) shared() = OptionalContent::sparrow(image, xml);
    return *shared();
}

void EdtNoteSheet::reset() {
    shared() = nullptr;
    // The custom copies are whole sheets: a visit's copies go with it.
    looksMade().clear();
    copies().clear();
    EdtNote::coolCustomGraphics()->resize(0);
}

FlxAtlasFrames* EdtNoteSheet::customFrames(int32_t k) {
    // 799 / 8 is 99 in whole numbers and less 5 is 94, so k runs from 0 to 94.
    if (k < 0 || k > lastCopy) return nullptr;
    if (size_t(k) >= copies().size()) copies().resize(size_t(k) + 1);
    Copy& copy = copies()[size_t(k)];
    if (!copy.frames) {
        FlxAtlasFrames& sheet = frames();
        // The slot stays empty here, so a later call tries again.
        if (sheet.get_numFrames() == 0 || !sheet.parent || !sheet.parent->bitmap) return nullptr;
        copy.frames = privateCopy(sheet);
        auto& graphics = EdtNote::coolCustomGraphics();
        if (graphics->length() <= k) graphics->resize(size_t(k) + 1);
        graphics->set(k, rt::Value(copy.frames->parent));
    }
    return copy.frames.get();
}

bool EdtNoteSheet::firstStamp(int32_t k, int32_t column) {
    if (k < 0 || size_t(k) >= copies().size()) return false;
    // Column 2 gives the mask 4. The column must stay below the bit width of unsigned.
    unsigned bit = 1u << unsigned(column);
    bool first = !(copies()[size_t(k)].stamped & bit);
    copies()[size_t(k)].stamped |= bit;
    return first;
}

// The returned reference survives growth of the list, since the vector moves its Refs and not the
// sprites they point to.
FlxAnimationController& EdtNoteSheet::looks(FlxFramesCollection& frames, int32_t look,
                                            void (*registration)(FlxSprite&, int32_t)) {
    for (const Look& made : looksMade())
        if (made.frames == &frames && made.look == look) return *made.sprite->animation;
    auto sprite = rt::make<FlxSprite>();
    sprite->set_frames(&frames);
    registration(*sprite, look);
    looksMade().push_back({&frames, look, sprite});
    return *sprite->animation;
}
