#pragma once

#include "engine/render/BitmapData.h"
#include "engine/scene/FlxTypedSpriteGroup.h"

#include <string>
#include <vector>

// Free play's spinning vinyl record: the disc (gold for a full combo), a centre label painted with
// the character's colours, the character's icon, and medals for how well the song was played.
class Record : public FlxTypedSpriteGroup {
    RT_CLASS(Record)
  public:
    static constexpr double degreesPerSecond = 30;
    static constexpr double labelStrength = 0.8;

    rt::Ref<FlxSprite> recordsprite;
    rt::Ref<FlxSprite> centerPart;
    // The character's health icon.
    rt::Ref<FlxSprite> icon;
    bool reordering = false;
    int32_t curWeek = -1;
    rt::Ref<BitmapData> sussyBackup;
    bool completed = false;
    rt::Ref<FlxSprite> shiney;
    rt::Ref<FlxSprite> doubleShiney;
    rt::Ref<FlxSprite> almostSticker;

    Record(double x = 0, double y = 0, std::vector<std::string> colors = {}, std::string character = "bf",
           int32_t week = -1, bool completed = false);

    // New art and medals for the song and difficulty, the label painted with the colours.
    void changeColor(const std::vector<std::string>& colors, const std::string& character = "bf",
                     int32_t week = -1, const std::string& song = "", int32_t difficulty = 0);
    void update(double elapsed) override;

  private:
    void paintLabel(const std::vector<std::string>& colors);
};
