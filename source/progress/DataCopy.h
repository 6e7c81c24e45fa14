#pragma once

#include "runtime/Value.h"

// A copy of data that shares nothing with the original: records, arrays and maps are copied all
// the way down, so a later change to the original never shows in the copy.
rt::Value deepCopy(const rt::Value& value);
