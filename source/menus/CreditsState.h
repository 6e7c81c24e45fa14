#pragma once

#include "runtime/Array.h"
#include "source/rules/MusicBeatState.h"

// The lines of the credits file as a list to scroll through over a blue background; BACK returns
// to the options screen. Nothing is chosen.
class CreditsState : public MusicBeatState {
    RT_CLASS(CreditsState)
  public:
    static constexpr const char* creditsFile = "assets/data/credits.txt";
    static constexpr const char* background = "assets/images/menuBGBlue.png";
    // The fixed scroll sound, not the menu sound skin's.
    static constexpr const char* scrollSound = "assets/sounds/scrollMenu";
    // The screen BACK returns to, found by name.
    static constexpr const char* optionsScreen = "SaveDataState";

    explicit CreditsState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::Ref<rt::Array> songs = rt::make<rt::Array>();
    int32_t curSelected = 0;
    rt::Ref<FlxTypedGroup> grpSongs;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t change = 0);
};
