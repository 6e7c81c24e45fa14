#pragma once

#include "runtime/Value.h"

#include <optional>
#include <string>

// Checks a character's JSON definition before the shared script reads it, so a broken definition is
// reported at its own file and line ("<file>:<line>: ...") rather than at a line of that script.
class CharacterJson {
  public:
    // Raises an error naming the file, the line of the key where one is found, and what is wrong.
    static void check(const rt::Value& definition, const std::string& text, const std::string& file);
    // Why the sheet image at that path cannot be decoded (not a PNG, or larger than the engine's
    // image limits, read from its header); nothing when it can, or when it is missing, which the
    // sheet's loading reports itself.
    static std::optional<std::string> undecodableSheet(const std::string& png);
};
