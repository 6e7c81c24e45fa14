#pragma once

#include "runtime/Array.h"
#include "runtime/Record.h"

// The 24 modifier records in menu order: the placeholder, the two action rows, the 21 modifiers.
class ModifierTable {
  public:
    static rt::Ref<rt::Array> build();
};
