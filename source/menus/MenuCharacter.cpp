/*
 * Builds a menu character's sprite from the character list: the entry names a description, which
 * supplies animations, scale, offsets and flip. Both constructors end in build, which either
 * completes the sprite or hides it and logs why.
 */
#include "source/menus/MenuCharacter.h"

#include "engine/anim/FlxAnimationController.h"
#include "runtime/Array.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/menus/MenuCharacterList.h"

// An empty name becomes "bf" here, while the constructor taking a list keeps the name as given.
// Passing a list lets several characters share one.
MenuCharacter::MenuCharacter(double x, const std::string& character)
    : FlxSprite(x, 0), character(character.empty() ? "bf" : character) {
    MenuCharacterList list;
    build(list);
}

MenuCharacter::MenuCharacter(double x, const std::string& character, MenuCharacterList& list)
    : FlxSprite(x, 0), character(character) {
    build(list);
}

void MenuCharacter::leaveEmpty(const std::string& why) {
    RT_LOG(std::string(MenuCharacterList::folder) + ": the menu character " + character + " " + why +
           "; it stays empty");
    visible = false;
}

void MenuCharacter::build(MenuCharacterList& list) {
    rt::Value entry = list.entry(character);
    if (entry.isNull()) return leaveEmpty("is not in the character list");
    std::string named = entry.get("like").toString();
    rt::Value description = list.description(named);
    rt::Record* animations = description.get("animation").asRecord();
    if (!animations) return leaveEmpty("has no animation description " + named);
    // The frames must be in place before the loop below, because addByPrefix looks its prefixes up
    // in them.
    set_frames(list.sheet(character, entry.get("defaultGraphics").truthy()));
    // Each field pairs an animation's name with its atlas prefix; only "idle" loops, the others
    // play once.
    for (const auto& [name, prefix] : animations->fields())
        animation->addByPrefix(name, prefix.toString(), 24, name == "idle", false, false);
    // Scale, offsets and flip are only stored here, not applied to the sprite. A missing scale or
    // flip keeps the field's earlier value.
    if (rt::Value scaleValue = description.get("scale"); scaleValue.isNumber())
        jsonScale = scaleValue.asFloat();
    if (rt::Array* offsets = description.get("offset").asArray()) {
        offsetX = offsets->at(0).isNumber() ? offsets->at(0).asFloat() : 0;
        offsetY = offsets->at(1).isNumber() ? offsets->at(1).asFloat() : 0;
    }
    if (rt::Value flip = description.get("flipX"); !flip.isNull()) jsonFlipX = flip.truthy();
    like = named;
    animation->play("idle", false, false, 0);
    updateHitbox();
}

RT_REFLECT(MenuCharacter, "MenuCharacter", "MenuCharacter") {
    using T = MenuCharacter;
    b.parent<FlxSprite>()
        .ctor<double, std::string>({0.0, std::string("bf")})
        .field("character", &T::character)
        .field("like", &T::like)
        .field("jsonScale", &T::jsonScale)
        .field("offsetX", &T::offsetX)
        .field("offsetY", &T::offsetY)
        .field("jsonFlipX", &T::jsonFlipX);
}
