#pragma once

#include "runtime/Value.h"

#include <string>
#include <string_view>

// The text form of a save object's data. Unlike JSON it keeps every value kind apart: Int and
// Float, records, string maps, int maps and arrays, so data reads back exactly as it was.
//   n null  t true  f false  i<int>;  d<float>;  s<bytes>:<text>
//   a<count>:<values>  o<count>:<key value>...  m<count>:<key value>...  M<count>:<int key value>...
// Keys are written as s-values. The text starts with a version line.
class SaveCodec {
  public:
    // Throws rt::Error for values that are not data (functions, class instances) or nest too deep.
    static std::string encode(const rt::Value& value);
    // Throws rt::Error saying where the text is damaged.
    static rt::Value decode(std::string_view text);
};
