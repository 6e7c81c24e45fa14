#pragma once

#include <cstdint>
#include <string>

// The kinds a click can give a new note: type 0 to 99, each a band of note data added to the
// column (plain, lift, mine, death, drain, then the custom kinds 1 to 95).
class NoteTypes {
  public:
    static constexpr int32_t count = 100;
    // The offset a type adds to the column: 0, 16, 8, 24, then 8 times the type.
    static int32_t kindOffset(int32_t noteType);
    // "Normal Note", "Lift Note", "Mine Note", "Death Note", "Drain Note", "Custom Note <n>".
    static std::string label(int32_t noteType);
    // The type moved by change, wrapped into 0 to 99.
    static int32_t moved(int32_t noteType, int32_t change);
};
