/*
 * Builds one save-slot card from a single sprite atlas and redraws it as its flags change. The
 * constructor loads the pieces, freezes them on their first frames and lays out the choice row.
 * After that beSelected, askToConfirm and changeSelection each set a flag together with the
 * sprites that show it. Going through these methods keeps flag and picture in step. Each update
 * moves the card a fraction of the way to the row in targetY.
 */
#include "source/menus/SaveFile.h"

#include "engine/atlas/FlxAtlasFrames.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/play/HealthIcon.h"

namespace {

// The target width is cut to whole pixels: a width of 101 at scale 1.5 gives 151.
rt::Ref<FlxSprite> atlasSprite(FlxAtlasFrames* frames, double x, double y, double widthScale) {
    auto sprite = rt::make<FlxSprite>(x, y);
    sprite->set_frames(frames);
    sprite->setGraphicSize(int32_t(sprite->width * widthScale));
    return sprite;
}

void addAnimation(FlxSprite& sprite, const char* name, const char* prefix) {
    sprite.animation->addByPrefix(name, prefix, 24, true, false, false);
}

// A still first frame of the sprite's first animation.
void showStill(FlxSprite& sprite, const char* animation) {
    // Play comes first because pause acts on the current animation; the hitbox is refreshed last,
    // so width matches the scaled frame that layOutChoice measures.
    sprite.animation->play(animation, false, false, 0);
    sprite.animation->pause();
    sprite.updateHitbox();
}

} // namespace

SaveFile::SaveFile(double x, double y, int32_t slot) : FlxTypedSpriteGroup(x, y), targetY(slot) {
    iconColors.assign(std::vector<int32_t>(slotTints.begin(), slotTints.end()));
    auto frames = FlxAtlasFrames::fromSparrow(rt::Value(atlasImage), atlasDescription);
    save = atlasSprite(frames.get(), 0, 0, 3);
    leftArrow = atlasSprite(frames.get(), 350, 280, 2);
    // The x of 60 is provisional: layOutChoice places this arrow once the scaled widths are known.
    rightArrow = atlasSprite(frames.get(), 60, leftArrow->y, 2);
    loadSprite = atlasSprite(frames.get(), leftArrow->x + leftArrow->width, leftArrow->y, 2);
    deleteConfirm = atlasSprite(frames.get(), 350, 100, 1.5);
    addAnimation(*save, "default", "save file");
    addAnimation(*loadSprite, "load", "load");
    // The shorter prefix "delete" would also match the "delete confirm" frames of the same atlas.
    addAnimation(*loadSprite, "delete", "deletea");
    addAnimation(*leftArrow, "default", "left arrow");
    addAnimation(*rightArrow, "default", "right arrow");
    addAnimation(*deleteConfirm, "default", "delete confirm");

    // A slot outside 0 to 9 still makes a card, but without a tint, and the two tables are not
    // indexed.
    bool known = slot >= 0 && slot < int32_t(slotTints.size());
    if (known) save->set_color(slotTints[size_t(slot)]);
    makeIcon(known ? slotCharacters[size_t(slot)] : "");

    // Add order is draw order: the card lies at the back, the confirmation above the choice row
    // and the icon on top.
    add(save.get());
    for (FlxSprite* s :
         {save.get(), loadSprite.get(), leftArrow.get(), rightArrow.get(), deleteConfirm.get()})
        s->antialiasing = true;
    for (FlxSprite* s : {loadSprite.get(), leftArrow.get(), rightArrow.get(), deleteConfirm.get()})
        add(s);
    if (playerIcon) add(playerIcon.get());

    showStill(*save, "default");
    showStill(*loadSprite, "load");
    showStill(*leftArrow, "default");
    showStill(*rightArrow, "default");
    showStill(*deleteConfirm, "default");
    deleteConfirm->visible = false;
    // Runs after showStill, since setGraphicSize leaves width unscaled until updateHitbox.
    layOutChoice();
    for (FlxSprite* s : {loadSprite.get(), rightArrow.get(), leftArrow.get()})
        s->set_alpha(0.5);
}

void SaveFile::makeIcon(const std::string& character) {
    playerIcon = rt::make<HealthIcon>(rt::Value(character), false);
    playerIcon->setGraphicSize(int32_t(playerIcon->width * 2));
    playerIcon->updateHitbox();
    playerIcon->y += 70;
    playerIcon->x += 20;
}

// Chains each piece to the right edge of the one before, so only leftArrow has a position of its
// own. Call it after any change to leftArrow's x or to the load sprite's width.
void SaveFile::layOutChoice() {
    loadSprite->x = leftArrow->x + leftArrow->width;
    rightArrow->x = loadSprite->x + loadSprite->width;
}

void SaveFile::beSelected(bool b) {
    beingSelected = b;
    for (FlxSprite* s : {loadSprite.get(), rightArrow.get(), leftArrow.get()})
        s->set_alpha(b ? 1 : 0.5);
}

void SaveFile::askToConfirm(bool b) {
    deleteConfirm->visible = b;
    askingToConfirm = b;
    // Frame 1 of the icon shows while the question is open and frame 0 otherwise; an icon with no
    // current animation is left alone.
    if (playerIcon && playerIcon->animation->get_curAnim())
        playerIcon->animation->get_curAnim()->set_curFrame(b ? 1 : 0);
}

void SaveFile::changeSelection() {
    selectingLoad = !selectingLoad;
    loadSprite->animation->play(selectingLoad ? "load" : "delete", false, false, 0);
    // The two labels can differ in width, so the hitbox is refreshed before the right arrow is
    // placed.
    loadSprite->updateHitbox();
    // On screen, not from the card: every card's choice row lines up at the same x.
    leftArrow->x = 750;
    layOutChoice();
}

// The share is 0.17 at 60 fps and 0.085 at 120, which keeps the speed about equal. From y 150
// towards row 1, resting at 570, one step at 60 fps gives 150 + 0.17 * 420 = 221.4. The rate is a
// divisor and must be above 0.
double SaveFile::glide(double y, double targetY, int32_t fps) {
    return y + (0.17 / (fps / 60.0)) * (restingY(targetY) - y);
}

void SaveFile::update(double elapsed) {
    FlxTypedSpriteGroup::update(elapsed);
    // A fixed share of the distance per frame, whatever the frame's length.
    set_y(glide(y, targetY, CoolUtil::fps));
}

// The braces after a method hold its default arguments and repeat those in the header.
RT_REFLECT(SaveFile, "SaveFile", "SaveFile") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, int32_t>({0})
        .field("targetY", &SaveFile::targetY)
        .field("save", &SaveFile::save)
        .field("loadSprite", &SaveFile::loadSprite)
        .field("leftArrow", &SaveFile::leftArrow)
        .field("rightArrow", &SaveFile::rightArrow)
        .field("deleteConfirm", &SaveFile::deleteConfirm)
        .field("beingSelected", &SaveFile::beingSelected)
        .field("askingToConfirm", &SaveFile::askingToConfirm)
        .field("selectingLoad", &SaveFile::selectingLoad)
        .field("playerIcon", &SaveFile::playerIcon)
        .field("iconColors", &SaveFile::iconColors)
        .method("beSelected", &SaveFile::beSelected, {true})
        .method("askToConfirm", &SaveFile::askToConfirm, {true})
        .method("changeSelection", &SaveFile::changeSelection)
        .method("update", &SaveFile::update);
}
