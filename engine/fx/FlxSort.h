#pragma once

#include "runtime/Binding.h"

// Comparators for sorting groups and arrays.
class FlxSort {
    RT_STATIC_CLASS(FlxSort)
  public:
    static constexpr int32_t ASCENDING = -1;
    static constexpr int32_t DESCENDING = 1;

    static int32_t byValues(int32_t order, double a, double b) { return a < b ? order : a > b ? -order : 0; }
    // Objects by their y field.
    static int32_t byY(int32_t order, rt::Object* a, rt::Object* b);
};
