#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/rules/MusicBeatState.h"

#include <string>
#include <string_view>

class NumberDisplay;

// The gameplay modifier registry with the score multiplier, and the menu between choosing a song
// and playing it. Each modifier is a record read and written by name (name, desc, internName,
// value, multi, times, conflicts, and on the adjustable ones amount, defAmount, minimum, maximum,
// precision); the menu edits these records, which outlive it.
class ModifierState : public MusicBeatState {
    RT_CLASS(ModifierState)
  public:
    // The 24 records in menu order: the placeholder, the two action rows, the 21 modifiers.
    static rt::Ref<rt::Array> modifiers;
    static bool isStoryMode;
    static double scoreMultiplier;
    // The records of `modifiers` by internal name (the same objects); empty until init.
    static rt::Ref<rt::Record> namedModifiers;

    static constexpr const char* checkmark = "assets/images/checkmark.png";

    static void init();
    // An absent entry, or a registry that a script cleared, counts as off.
    static bool isOn(std::string_view internName);
    // Recomputes scoreMultiplier from the registry: addends, then factors, with the 0.1 floor
    // when no factor is on. Returns it.
    static double recalculateMultiplier();
    // "Multiplier: " and the current multiplier.
    static std::string multiplierText();
    // Whole precision steps between an adjustable entry's amount and its default, cut toward zero.
    static int32_t stepCount(const rt::Record& modifier);
    // The row a conflict name switches off: the last entry of that internal name, else the
    // placeholder at 0.
    static int32_t conflictRow(const rt::Array& table, const std::string& internName);

    explicit ModifierState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::Ref<FlxTypedGroup> grpAlphabet;
    int32_t curSelected = 1;
    // One checkmark sprite and one NumberDisplay per registry row, same index; arrays, so a
    // script reads the same lists each time.
    rt::Ref<rt::Array> checkmarks = rt::make<rt::Array>();
    rt::Ref<rt::Array> numberdisplays = rt::make<rt::Array>();
    rt::Ref<FlxText> multiTxt;
    rt::Ref<FlxText> description;

    void update(double elapsed) override;
    void create() override;
    void changeSelection(int32_t change = 0);
    void changeAmount(bool increase = false);
    void toggleSelection();
    void calculateMultiplier();

  private:
    FlxSprite* checkmarkAt(int32_t row) const;
    NumberDisplay* displayAt(int32_t row) const;
    // Flips a modifier row on or off, with its conflicts and its amount.
    void toggleModifier(int32_t row);
    void stepAndStore(int32_t row, bool increase);
    void leave();
    void play();
    void chooseCharacter();

    std::string scrollSound_;
};
