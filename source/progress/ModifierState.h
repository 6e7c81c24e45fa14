#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <string>
#include <string_view>

// The gameplay modifier registry and the score multiplier. Each modifier is a record read and
// written by name (name, desc, internName, value, multi, times, conflicts, and on the adjustable
// ones amount, defAmount, minimum, maximum, precision). The modifier menu joins this class later.
class ModifierState {
    RT_STATIC_CLASS(ModifierState)
  public:
    // The 24 records in menu order: the placeholder, the two action rows, the 21 modifiers.
    static rt::Ref<rt::Array> modifiers;
    static bool isStoryMode;
    static double scoreMultiplier;
    // The records of `modifiers` by internal name (the same objects); empty until init.
    static rt::Ref<rt::Record> namedModifiers;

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

  private:
    static rt::Ref<rt::Array> buildTable();
};
