#pragma once

#include "engine/scene/FlxTypedGroup.h"
#include "runtime/ListOf.h"
#include "source/progress/DifficultyManager.h"

class FlxSprite;

// The story menu's difficulty selector: one image per difficulty of the table, the chosen one
// shown. Its static forwarders to the difficulty table are what score keys, the end of a song and
// free play use.
class DifficultyIcons : public rt::Object {
    RT_CLASS(DifficultyIcons)
  public:
    static constexpr const char* imageFolder = "assets/images/custom_difficulties/";
    // Each difficulty without its own image or description takes this sheet's, independently.
    static constexpr const char* fallbackSheet = "assets/images/campaign_menu_UI_assets";

    // The names must be the table's own, in order: entries are taken by the same index.
    explicit DifficultyIcons(rt::ListOf<std::string> names = {}, int32_t defaultDiff = 1, double x = 0,
                             double y = 0);

    rt::Ref<FlxTypedGroup> group;
    int32_t difficulty = 1;
    int32_t defaultDiff = 1;
    rt::ListOf<std::string> difficulties;

    // The sprite of `difficulty`; null when it has none.
    FlxSprite* get_activeDiff() const;
    // Steps with wrap-around, passing over what the week (by its file position) does not offer.
    void changeDifficulty(int32_t step = 0, int32_t week = 0);
    std::string getDiffEnding() const;

    static std::string getEndingFP(int32_t difficulty) {
        return DifficultyManager::getDiffEnding(difficulty);
    }
    static int32_t getDefaultDiffFP() { return DifficultyManager::getDefaultDiff(); }
    static rt::Ref<DifficultyChange> changeDifficultyFreeplay(int32_t difficulty, int32_t change = 0) {
        return DifficultyManager::changeDifficulty(difficulty, change);
    }

  private:
    void addImage(const rt::Value& entry, double x, double y, bool shown);
};
