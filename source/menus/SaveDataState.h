#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/rules/MusicBeatState.h"

#include <string>
#include <vector>

class NumberDisplay;
class SaveFile;

// The options screen: the options list, built from the option table less the mask and filled from
// the options record, and the save-slot page with its ten cards; the two pages slide sideways.
// The options record is written on Back and before every switch to another screen.
class SaveDataState : public MusicBeatState {
    RT_CLASS(SaveDataState)
  public:
    static constexpr const char* checkmark = "assets/images/checkmark.png";
    static constexpr const char* maskFile = "assets/data/optionsMask";
    static constexpr const char* judgementList = "assets/data/judgements.txt";
    static constexpr int32_t slotCount = 10;

    // The rows of the last visit, rebuilt by every create.
    static rt::Ref<rt::Array> optionList;

    explicit SaveDataState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr);

    rt::Ref<FlxTypedSpriteGroup> saves;
    rt::Ref<FlxTypedSpriteGroup> options;
    rt::Ref<FlxTypedSpriteGroup> optionMenu;
    rt::Value optionMask;
    int32_t curSelected = 0;
    rt::Ref<rt::Record> mappedOptions = rt::make<rt::Record>();
    bool inOptionsMenu = false;
    int32_t optionsSelected = 0;
    rt::Ref<FlxTypedGroup> checkmarks;
    rt::Ref<rt::Array> numberDisplays = rt::make<rt::Array>();
    int32_t preferredSave = 0;
    rt::Ref<FlxText> description;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t change = 0);
    void changeAmount(bool increase = false);
    void toggleSelection();
    void saveOptions();
    void swapMenus();

  private:
    void buildRows();
    void readMask();
    void readJudgementPacks();
    rt::Record* selectedEntry() const;
    NumberDisplay* selectedDisplay() const;
    SaveFile* selectedCard() const;
    bool selectedHasAmount() const;
    void acceptOnCard(SaveFile& card);
    void acceptOnOptions();
    // Saves the options, then switches to the named screen (staying, with a log line, while it
    // is not built).
    void saveAndSwitch(const std::string& className);
    void leave();

    std::vector<std::string> judgementPacks_;
    std::string scrollSound_;
    std::string confirmSound_;
    std::string music_;
};
