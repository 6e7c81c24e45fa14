#pragma once

#include "runtime/Value.h"

#include <string>

// Checks a character's JSON definition before the shared script reads it, so a broken definition is
// reported at its own file and line ("<file>:<line>: ...") rather than at a line of that script.
class CharacterJson {
  public:
    // Raises an error naming the file, the line of the key where one is found, and what is wrong.
    static void check(const rt::Value& definition, const std::string& text, const std::string& file);
};
