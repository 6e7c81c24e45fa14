#pragma once

#include "runtime/Value.h"

#include <vector>

namespace rt {

// A view of call arguments; a missing argument reads as null, so optional parameters work.
struct Args {
    const Value* data = nullptr;
    size_t count = 0;

    Args() = default;
    Args(const Value* d, size_t n) : data(d), count(n) {}
    Args(const std::vector<Value>& v) : data(v.data()), count(v.size()) {}
    Args(std::initializer_list<Value> v) : data(v.begin()), count(v.size()) {}

    size_t size() const noexcept { return count; }
    const Value& operator[](size_t i) const noexcept;
    bool has(size_t i) const noexcept { return i < count && !data[i].isNull(); }
    std::vector<Value> toVector() const { return std::vector<Value>(data, data + count); }
};

} // namespace rt
