#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The text of one line of the key-binding screen: the direction's label and its keys' names.
class KeyBindLine {
  public:
    static constexpr const char* lost = "how did we get here";

    // Line 0 left, 1 down, 2 up, 3 right; "Left: A,LEFT".
    static std::string text(int32_t line, const std::vector<int32_t>& codes);
};
