#pragma once

#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <optional>
#include <string>
#include <vector>

// Which cells of a 150 by 150 icon grid stand for a character's faces (normal, losing, poisoned,
// and optionally winning): the character list's "icons", else the icon-only list's "frames", else
// cell 0 for every face. An entry without a usable array counts as not found.
class IconFrames {
    RT_STATIC_CLASS(IconFrames)
  public:
    static std::vector<int32_t> framesFor(const rt::Record& characters, const rt::Record& iconOnly,
                                          const std::string& id);
    // The cells of a non-empty array of numbers; none for anything else.
    static std::optional<std::vector<int32_t>> usableCells(const rt::Value& list);
};
