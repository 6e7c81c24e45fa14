#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/ListOf.h"
#include "source/rules/MusicBeatState.h"

#include <string>

// Chooses what the sorting tool edits: the songs of a category (through the category menu), the
// categories, or the weeks. BACK returns to the options screen.
class SelectSortState : public MusicBeatState {
    RT_CLASS(SelectSortState)
  public:
    static constexpr const char* background = "assets/images/menuBGBlue.png";

    explicit SelectSortState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::ListOf<std::string> songs;
    rt::Ref<FlxText> selector;
    int32_t curSelected = 0;
    int32_t curDifficulty = 1;
    rt::Ref<FlxText> scoreText;
    rt::Ref<FlxText> diffText;
    int32_t lerpScore = 0;
    int32_t intendedScore = 0;
    bool usingCategoryScreen = false;
    rt::Ref<FlxTypedGroup> grpSongs;
    bool curPlaying = false;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t step = 0);

  private:
    void choose();
    // The sorting tool's entries for a target; false (with a log line) when its list is broken.
    bool entriesFor(const std::string& target);

    std::string scrollSound_;
};
