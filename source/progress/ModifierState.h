#pragma once

#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <string_view>

// The gameplay modifier registry. For now only the registry record and the on/off test that the
// scoring rules need.
class ModifierState {
    RT_STATIC_CLASS(ModifierState)
  public:
    // One modifier record per internal name; its `value` says whether the modifier is on.
    static rt::Ref<rt::Record> namedModifiers;
    // An absent entry, or a registry that a script cleared, counts as off.
    static bool isOn(std::string_view internName);
};
