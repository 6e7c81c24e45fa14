#pragma once

#include "runtime/Record.h"

#include <array>
#include <cstdint>
#include <vector>

// The note keys record kept as `keys` in the save object's data: for each direction an array of
// engine key codes, in binding order.
class NoteKeys {
  public:
    // Record fields, indexed as the key-binding screen lists them.
    static constexpr std::array<const char*, 4> directions{"left", "down", "up", "right"};
    static const NoteKeys defaults; // D, F, J, K

    enum Direction : size_t { Left, Down, Up, Right };
    std::array<std::vector<int32_t>, 4> codes;

    // Makes data.keys hold four arrays of key codes and returns them. A missing or non-record `keys`
    // gets the defaults; otherwise each direction that is not an array of numbers gets its own
    // default alone, so one damaged entry does not cost the player the other three.
    static NoteKeys ensure(rt::Record& data);
    // The same on the data of the bound save object (FlxG.save).
    static NoteKeys ensureSaved();
    // Replaces one direction's keys in the save object and flushes it.
    static void store(size_t direction, const std::vector<int32_t>& codes);
};
