#pragma once

#include "runtime/EnumInfo.h"

// Moves the input enumerations between their C++ form and the values scripts see.
class EnumArg {
  public:
    // The value of an argument-less constructor, one shared instance per constructor.
    static rt::Value constant(const rt::EnumInfo& info, size_t index);
    static rt::Value withArgument(const rt::EnumInfo& info, size_t index, rt::Value argument);
    // The enum value that v holds; throws naming the enumeration when v holds something else.
    static const rt::EnumValue& expect(const rt::EnumInfo& info, const rt::Value& v);
};
