#pragma once

#include "runtime/Value.h"

#include <string>
#include <string_view>

namespace rt {

class Object;

// Writes a value tree as JSON text that JsonReader reads back to the same tree: every control
// character escaped, numbers never in exponent form, a Float always with a decimal point.
class JsonWriter {
  public:
    explicit JsonWriter(bool fancy) : fancy_(fancy) {}
    std::string write(const Value& v);

  private:
    void value(const Value& v, int depth);
    // Writes "open", count entries through entry(i), then "close", in the chosen layout.
    template <class Entry> void container(char open, char close, size_t count, int depth, Entry entry);
    void fields(Object& o, int depth);
    void key(std::string_view k);
    void string(std::string_view s);
    void number(double d);
    void indent(int depth);

    bool fancy_;
    std::string out_;
};

} // namespace rt
