#pragma once

#include "engine/scene/FlxTypedSpriteGroup.h"
#include "runtime/ListOf.h"

#include <array>
#include <string>

// One card of the save-slot page: the slot's tinted card with its character icon, the load or
// delete choice between two arrows, and the erase confirmation. The page drives its three flags;
// the card only draws them and glides to the row `targetY` names.
class SaveFile : public FlxTypedSpriteGroup {
    RT_CLASS(SaveFile)
  public:
    static constexpr const char* atlasImage = "assets/images/save-data.png";
    static constexpr const char* atlasDescription = "assets/images/save-data.xml";
    // Made by name, so the card needs nothing of the play folder.
    static constexpr std::array<int32_t, 10> slotTints = {
        int32_t(0xFF31B0D1), int32_t(0xFFE9FF48), int32_t(0xFF7BD6F6), int32_t(0xFFD57E00),
        int32_t(0xFFAF66CE), int32_t(0xFFB7D855), int32_t(0xFFD8558E), int32_t(0xFFA5004D),
        int32_t(0xFFF3FF6E), int32_t(0xFFFFAA6F)};
    static constexpr std::array<const char*, 10> slotCharacters = {
        "bf", "bf-old", "bf-pixel", "spooky", "dad", "pico", "mom", "gf", "monster", "senpai"};

    SaveFile(double x, double y, int32_t slot = 0);

    double targetY = 0;
    rt::Ref<FlxSprite> save;
    rt::Ref<FlxSprite> loadSprite;
    rt::Ref<FlxSprite> leftArrow;
    rt::Ref<FlxSprite> rightArrow;
    rt::Ref<FlxSprite> deleteConfirm;
    bool beingSelected = false;
    bool askingToConfirm = false;
    bool selectingLoad = true;
    // The slot character's health icon.
    rt::Ref<FlxSprite> playerIcon;
    rt::ListOf<int32_t> iconColors;

    void beSelected(bool b = true);
    void askToConfirm(bool b = true);
    void changeSelection();
    void update(double elapsed) override;

    // The y a card comes to rest at for its row, and one frame of its glide there.
    static double restingY(double targetY) { return targetY * 420 + 150; }
    static double glide(double y, double targetY, int32_t fps);

  private:
    void layOutChoice();
    void makeIcon(const std::string& character);
};
