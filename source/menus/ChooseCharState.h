#pragma once

#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/rules/MusicBeatState.h"

#include <string>

// The character choice: every character of the character list; accept makes the one under the
// cursor the current chart's player (player1) or, in the other menu, its opponent (player2).
class ChooseCharState : public MusicBeatState {
    RT_CLASS(ChooseCharState)
  public:
    static constexpr const char* background = "assets/images/menuDesat.png";
    static constexpr const char* charList = "assets/images/custom_chars/custom_chars";
    static constexpr double previewX = 400;
    static constexpr double previewY = 100;

    // The names of the character list, read by the first create and kept for the run; null before.
    static rt::Ref<rt::Array> characters;

    explicit ChooseCharState(rt::Value anim = rt::Value());

    // The preview of the highlighted character.
    rt::Ref<FlxSprite> preview;
    std::string anim;
    rt::Ref<FlxTypedGroup> grpAlphabet;
    int32_t curSelected = 0;
    // The name accept applies; null when the chart has no player1.
    rt::Value curChar;
    bool dadMenu = false;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t step = 0);
    void chooseSelection();
    void swapMenus();
    // A copy of base with every field of extra set on it.
    static rt::Ref<rt::Record> mergeArray(const rt::Value& base, const rt::Value& extra);

  private:
    // Swaps the preview for one of that character, in the old one's place in the state.
    void showPreview(const std::string& name, bool mirrored);
};
