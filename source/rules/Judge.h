#pragma once

#include "runtime/Binding.h"

#include <cstdint>

// The five hit windows in milliseconds, set together from one of eleven presets. Every preset keeps
// sick < good < bad < shit < wayoff, which the rating ladder relies on.
class Judge {
    RT_STATIC_CLASS(Judge)
  public:
    static double shitJudge;
    static double badJudge;
    static double goodJudge;
    static double sickJudge;
    static double wayoffJudge;

    static void resetJudge();
    // A number outside the presets leaves the windows as they are.
    static void setJudge(int32_t preset);
};
