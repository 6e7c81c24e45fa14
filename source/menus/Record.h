#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/render/BitmapData.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "source/menus/RecordArt.h"

#include <cstddef>
#include <string>
#include <unordered_map>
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
    // What a selection change shows again is made once a record: whether each art file is there
    // (art does not come or go while the menu is open), the shine frames of each atlas, and the
    // label painted in each set of colours (a bounded few, for a list of many characters).
    bool artExists(const std::string& path);
    rt::Ref<FlxAtlasFrames> shineFrames(const RecordArt::Files& files);
    rt::Ref<BitmapData> label(const std::string& center, const std::vector<std::string>& colors);
    static void paintLabel(BitmapData& label, const std::vector<std::string>& colors);
    static constexpr size_t mostLabels = 64;
    std::unordered_map<std::string, bool> artFound_;
    std::unordered_map<std::string, rt::Ref<FlxAtlasFrames>> shines_;
    std::unordered_map<std::string, rt::Ref<BitmapData>> labels_;
    // The character the icon shows, so a song of the same character reads no list again.
    std::string iconCharacter_;
    const FlxSprite* iconSwitched_ = nullptr; // compared only: a script may put another icon in
};
