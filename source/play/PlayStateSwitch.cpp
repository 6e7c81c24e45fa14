// PlayState's character placement and the two ways scripts replace a character during a song.
#include "source/play/PlayState.h"

#include "engine/scene/FlxBar.h"
#include "engine/scene/FlxCamera.h"
#include "source/play/Character.h"
#include "source/play/HealthIcon.h"

namespace {

// Where each slot's character is built, and whether it is the player's.
struct Slot {
    double x;
    double y;
    bool player;
};

// Matches the exact lower-case slot names and returns null for anything else, which the callers
// use to reject a bad slot. The pointers stay valid because the slots are static.
const Slot* slotNamed(const std::string& slot) {
    static const Slot boyfriend{770, 450, true}, dad{100, 100, false}, gf{400, 130, false};
    if (slot == "boyfriend") return &boyfriend;
    if (slot == "dad") return &dad;
    if (slot == "gf") return &gf;
    return nullptr;
}

} // namespace

// A null shift means no offset was set and leaves the object alone. Otherwise the array must hold
// x and y: [20, -30] moves an object at (100, 100) to (120, 70).
void PlayState::shiftBy(FlxObject& object, const rt::Array* shift) {
    if (shift) object.setPosition(object.x + shift->at(0).asFloat(), object.y + shift->at(1).asFloat());
}

// gf is hidden and not removed, so placeSwitched can show her again once nobody stands in for her.
void PlayState::standInForGf(Character& character) {
    if (gf) {
        character.setPosition(gf->x, gf->y);
        gf->visible = false;
    }
    if (isStoryMode) tweenCamIn();
}

// gf comes back only when neither the new character nor the one in the opposite slot stands in for
// her. The slot's shift is applied last, because standing in replaces the position.
void PlayState::placeSwitched(Character& character, const std::string& slot) {
    bool player = slot == "boyfriend";
    character.setPosition(character.x + (player ? character.playerOffsetX : character.enemyOffsetX),
                          character.y + (player ? character.playerOffsetY : character.enemyOffsetY));
    Character* other = player ? dad.get() : boyfriend.get();
    if (character.likeGf)
        standInForGf(character);
    else if (gf && !(other && other->likeGf))
        gf->visible = true;
    shiftBy(character, (player ? bfoffset : dadoffset).get());
}

// The slot must be one slotNamed knows, since the result is used unchecked; both callers test it
// first. The character is placed but not yet added to the state.
rt::Ref<Character> PlayState::buildForSlot(const std::string& character, const std::string& slot) {
    const Slot* where = slotNamed(slot);
    auto built = Character::create(where->x, where->y, rt::Value(character), where->player);
    if (slot == "gf") {
        built->scrollFactor->set(0.95, 0.95);
        shiftBy(*built, gfoffset.get());
    } else {
        placeSwitched(*built, slot);
    }
    return built;
}

// Takes the old character and icon out and adds new ones at the end, so they are drawn on top. gf
// has no health icon, so her branch returns early.
void PlayState::switchCharacter(const std::string& character, const std::string& slot) {
    if (!slotNamed(slot)) return;
    TypedRef<Character>& field = slot == "boyfriend" ? boyfriend : slot == "dad" ? dad : gf;
    if (field) remove(field.get(), true);
    if (slot == "gf") {
        field = buildForSlot(character, slot);
        add(field.get());
        return;
    }
    TypedRef<HealthIcon>& icon = slot == "boyfriend" ? iconP1 : iconP2;
    if (icon) remove(icon.get(), true);
    field = buildForSlot(character, slot);
    icon = rt::make<HealthIcon>(rt::Value(character), slot == "boyfriend");
    placeIcon(*icon);
    onHud(icon.get());
    add(field.get());
    add(icon.get());
}

// Takes the slot first, the reverse of switchCharacter. The new character takes the old one's
// place in the drawing order, and the icon is kept and only changes its animation.
void PlayState::swapChar(const std::string& slot, const std::string& character) {
    if (!slotNamed(slot)) return;
    TypedRef<Character>& field = slot == "boyfriend" ? boyfriend : slot == "dad" ? dad : gf;
    rt::Ref<Character> built = buildForSlot(character, slot);
    if (slot != "gf")
        if (HealthIcon* icon = (slot == "boyfriend" ? iconP1 : iconP2).get())
            icon->switchAnim(rt::Value(character));
    // A character a script took out of the drawing order comes back on top.
    if (!field || !replace(field.get(), built.get())) add(built.get());
    // Assigned last, because replace needs the old character to find its place in the group.
    field = built;
}
