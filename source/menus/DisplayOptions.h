#pragma once

#include "runtime/Binding.h"

#include <optional>
#include <string>

// The view of the song info panel: which record kind of a song's scores it shows. The values are
// the cycle positions the info keys step through; the texts are the score records' kinds.
class DisplayOptions {
    RT_STATIC_CLASS(DisplayOptions)
  public:
    static constexpr int32_t BestScore = 0;
    static constexpr int32_t Recent = 1;
    static constexpr int32_t BestAccuracy = 2;
    static constexpr int32_t BestFc = 3;
    static constexpr int32_t BestOverall = 4;
    static constexpr int32_t count = 5;

    // Any text that names no view gives Recent.
    static int32_t fromString(const std::string& text);
    // None for a value outside 0 to 4.
    static std::optional<std::string> toString(int32_t value);
    // The view that many steps away, wrapping both ways.
    static int32_t step(int32_t value, int32_t change);
};
