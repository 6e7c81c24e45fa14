#pragma once

#include "runtime/Binding.h"

#include <string>

// A block of raw bytes as scripts see it: what the file facade reads as "BINARY" and writes back.
class Bytes final : public rt::Object {
    RT_CLASS(Bytes)
  public:
    explicit Bytes(std::string data) : data(std::move(data)) {}
    // Kept in a string: it holds any byte, and text conversions are free.
    std::string data;

    int32_t get_length() const { return static_cast<int32_t>(data.size()); }
    // The byte at pos, 0 to 255; 0 past the end.
    int32_t get(int32_t pos) const;
    void set(int32_t pos, int32_t value);
    std::string toString() const override { return data; }
};
