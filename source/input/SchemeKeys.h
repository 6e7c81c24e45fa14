#pragma once

#include "source/input/ControlCodes.h"
#include "source/input/KeyboardScheme.h"
#include "source/input/NoteKeys.h"

// The keyboard keys of each scheme. Solo and Custom take the four note directions from the saved
// note keys; the two Duo sets are fixed; None binds nothing.
class SchemeKeys {
  public:
    static std::vector<ControlCodes> of(const KeyboardScheme& scheme, const NoteKeys& noteKeys);
};
