#pragma once

#include "runtime/Record.h"

#include <cstdint>

// One entry of the tempo-change map: a plain record, so scripts read it by field name.
class BPMChangeEvent {
  public:
    static rt::Ref<rt::Record> make(int32_t stepTime, double songTime, double bpm);
};
