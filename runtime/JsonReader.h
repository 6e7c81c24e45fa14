#pragma once

#include "runtime/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// One pass over a tolerant JSON text. Line numbers are counted only when an error is reported, so
// the scan itself stays a plain walk over the bytes.
class JsonReader {
  public:
    JsonReader(std::string_view text, const std::string& source);
    Value read();

  private:
    Value value(int depth);
    Value object(int depth);
    Value array(int depth);
    // The text between quotes; a view into the input unless escapes had to be decoded into scratch_.
    std::string_view quoted();
    std::string_view bareWord();
    // A bare word: a number by its form, true, false or null in any case, or else text.
    Value word();
    void escape();
    void skipSpace();
    [[noreturn]] void fail(const char* at, const std::string& description) const;
    [[noreturn]] void unexpected(const char* expected) const;
    std::string symbolAt(const char* at) const;

    const char* begin_;
    const char* p_;
    const char* end_;
    const std::string& source_;
    std::string scratch_;
    std::vector<Value> items_;
};

} // namespace rt
