#pragma once

#include "runtime/Binding.h"

#include <cstdint>

// Score points of one hit, from its rating.
class ConvertScore {
    RT_STATIC_CLASS(ConvertScore)
  public:
    static int32_t convertScore(double noteDiff);
};
