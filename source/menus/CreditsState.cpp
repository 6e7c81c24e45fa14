/*
 * Reads the credits file into a list, shows one row per line and moves the highlight on the menu
 * keys. The text lines go into the array first, then MenuRows builds the row group from them, and
 * scrolling works on that group and the current index.
 */
#include "source/menus/CreditsState.h"

#include "source/core/TitleSoundExt.h"

#include "engine/scene/FlxSprite.h"
#include "source/core/CoolUtil.h"
#include "source/core/StateByName.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/TitleState.h"
#include "source/rules/LoadingState.h"
#include "source/widgets/MenuRows.h"

void CreditsState::create() {
    for (auto& line : CoolUtil::coolTextFile(creditsFile))
        songs->push(rt::Value(line));
    auto bg = rt::make<FlxSprite>(0, 0, rt::Value(background));
    add(bg.get());
    grpSongs = rt::make<FlxTypedGroup>();
    // Added after the background so that the rows draw over it.
    add(grpSongs.get());
    MenuRows::fill(*grpSongs, *songs);
    // A step of zero highlights the first row before any key is pressed.
    changeSelection(0);
    MusicBeatState::create();
}

void CreditsState::changeSelection(int32_t change) {
    curSelected =
        MenuRows::scroll(*grpSongs, curSelected, change, std::string(scrollSound) + TitleSoundExt::soundExt);
}

void CreditsState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    // Without a first player there are no controls to read, so the list stands still.
    if (!PlayerSettings::player1) return;
    Controls& controls = *PlayerSettings::player1->controls;
    if (controls.UP_MENU()) changeSelection(-1);
    if (controls.DOWN_MENU()) changeSelection(1);
    if (controls.BACK())
        if (auto options = StateByName::find("credits", optionsScreen))
            LoadingState::loadAndSwitchState(options);
}

RT_REFLECT(CreditsState, "CreditsState", "CreditsState") {
    using T = CreditsState;
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .field("songs", &T::songs)
        .field("curSelected", &T::curSelected)
        .field("grpSongs", &T::grpSongs)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeSelection", &T::changeSelection, {0});
}
