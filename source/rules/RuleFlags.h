#pragma once

#include <string_view>

// The on/off settings the rules read from their neighbours: options and keys of the save object.
// Anything missing, or any value other than true, reads as off.
class RuleFlags {
  public:
    static bool option(std::string_view name);
    static bool saveKey(std::string_view name);
};
