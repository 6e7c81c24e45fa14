#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "source/input/KeyBindingMenu.h"
#include "source/rules/MusicBeatState.h"

#include <string>

class Alphabet;

// The key-binding screen: the four note directions with their keys; accept on a line, press keys,
// end with Escape or Enter, and the keys replace that direction's in the save object.
class ControlsState : public MusicBeatState {
    RT_CLASS(ControlsState)
  public:
    static constexpr const char* background = "assets/images/menuBG.png";
    static constexpr const char* waitingText = "Waiting for input\n (press esc or enter to stop binding)";
    // The screen BACK returns to, found by name.
    static constexpr const char* optionsScreen = "SaveDataState";

    explicit ControlsState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::Ref<FlxTypedSpriteGroup> askToBind;
    rt::Ref<FlxText> bindTxt;
    rt::Ref<FlxTypedGroup> grpBind;
    // askingToBind, awaitingFor, curSelected and currentKeys.
    KeyBindingMenu menu;

    void update(double elapsed) override;
    void create() override;
    void changeSelection(int32_t step = 0);

  private:
    // Line i as create builds it, from the saved keys.
    rt::Ref<Alphabet> makeLine(int32_t line) const;
    void replaceLine(int32_t line);
    void restyleLines();
    void leave();

    std::string scrollSound_;
};
