#pragma once

#include "runtime/EnumInfo.h"

// An enumeration whose one constructor, Noise, carries no information.
class Noise {
  public:
    static const rt::EnumInfo& info();
    // The one value, shared.
    static const rt::Ref<rt::EnumValue>& value();
};
