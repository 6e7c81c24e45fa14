#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/ListOf.h"
#include "source/progress/DifficultyIcons.h"
#include "source/progress/WeekList.h"
#include "source/rules/MusicBeatState.h"

#include <string>

class FlxAtlasFrames;

// Story mode: the weeks of the week list as title art, the chosen week's characters, score and
// tracks, and a difficulty; starting a week hands it to the play state and a second later opens
// the modifier menu (or the play state). A week is numbered by its position in the list file.
class StoryMenuState : public MusicBeatState {
    RT_CLASS(StoryMenuState)
  public:
    static constexpr const char* menuAtlas = "assets/images/campaign_menu_UI_assets";
    static constexpr const char* trackFont = "assets/fonts/vcr.ttf";

    // Per shown week: whether it can be played.
    static rt::Ref<rt::Array> weekUnlocked;
    // The songs of the week last started, whole for the run: the results screen's retry reads it.
    static rt::Ref<rt::Array> storySongPlaylist;

    explicit StoryMenuState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::Ref<FlxText> scoreText;
    // Per shown week, in parallel.
    rt::Ref<rt::Array> weekData = rt::make<rt::Array>();
    rt::Ref<rt::Array> weekNames = rt::make<rt::Array>();
    int32_t curDifficulty = 1;
    rt::Ref<rt::Array> weekCharacters = rt::make<rt::Array>();
    rt::ListOf<int32_t> weekNums;
    int32_t lastWeek = 0;
    rt::ListOf<int32_t> coolors;
    rt::ListOf<std::string> weekTitles;
    int32_t curWeek = 0;
    rt::Ref<FlxText> txtWeekTitle;
    rt::Ref<FlxText> txtTracklist;
    rt::Ref<FlxTypedGroup> weekCharactersArray;
    rt::Ref<FlxTypedGroup> grpWeekText;
    rt::Ref<FlxTypedGroup> grpLocks;
    rt::Ref<FlxTypedGroup> difficultySelectors;
    rt::Ref<DifficultyIcons> grpDifficulty;
    rt::Ref<FlxSprite> leftArrow;
    rt::Ref<FlxSprite> rightArrow;
    bool oldMode = false;
    rt::Ref<FlxSprite> yellowBG;
    bool movedBack = false;
    bool selectedWeek = false;
    bool stopspamming = false;
    int32_t lerpScore = 0;
    int32_t intendedScore = 0;
    double intendedAccuracy = 0;
    int32_t lerpAccuracy = 0;

    void create() override;
    void update(double elapsed) override;
    void changeWeek(int32_t change = 0);
    void changeDifficulty(int32_t change = 0);
    void updateText();
    void selectWeek();

  private:
    // The shown weeks, read once: the table and the items are built from the same reading.
    std::vector<WeekList::Week> readWeeks();
    void addWeeks(FlxAtlasFrames& atlas, const std::vector<WeekList::Week>& shown);
    void addDifficultySelector(FlxAtlasFrames& atlas);
    void adjustOpponent();
    // The file position of the highlighted week; -1 with no week shown.
    int32_t weekNumber() const;
    bool unlocked() const;
    void handOver(const rt::Ref<rt::Array>& songs);

    std::string scrollSound_;
    std::string confirmSound_;
    std::string cancelSound_;
    bool leaving_ = false;
};
