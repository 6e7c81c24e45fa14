#pragma once

#include "runtime/Array.h"
#include "source/rules/MusicBeatState.h"

#include <string>

class FlxObject;
class FlxSprite;

// The hub after the title: story mode, free play, the donation link and the options, each
// switched off by its option, over a drifting background, with the version line and the save
// slot's label. A choice flickers and leads on a second later; BACK returns to the title.
class MainMenuState : public MusicBeatState {
    RT_CLASS(MainMenuState)
  public:
    static constexpr const char* versionFile = "VERSION";
    static constexpr const char* gameInfoBase = "assets/data/gameInfo";
    static constexpr const char* donationFile = "assets/data/donate_button_link.txt";
    static constexpr const char* textFont = "assets/fonts/vcr.ttf"; // "VCR OSD Mono"

    // The version line of the last visit; empty before the first. The play state shows it.
    static std::string version;

    explicit MainMenuState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    int32_t curSelected = 0;
    // One sprite per entry; each sprite's ID is its index.
    rt::Ref<FlxTypedGroup> menuItems;
    rt::Ref<rt::Array> optionShit = rt::make<rt::Array>();
    rt::Ref<FlxSprite> magenta;
    // What the camera follows: the highlighted entry.
    rt::Ref<FlxObject> camFollow;
    // Set by a choice (not the donation link): input is ignored until the switch.
    bool selectedSomethin = false;

    void create() override;
    void update(double elapsed) override;
    void changeItem(int32_t step = 0);

  private:
    void addEntries();
    void addCornerTexts();
    void choose();
    // The link file is optional: without it the entry opens nothing (logged once).
    void openDonationLink();
    // The screen an entry opens, with the hand-off statics it reads; null (and a log line) when
    // that screen does not exist, and then the menu stays as it was.
    rt::Ref<FlxState> screenFor(const std::string& entry) const;
    std::string entryAt(int32_t index) const;

    std::string scrollSound_;
    std::string confirmSound_;
};
