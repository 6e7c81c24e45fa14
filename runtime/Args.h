#pragma once

#include "runtime/Value.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace rt {

// Call arguments; a missing argument reads as null, so optional parameters work. Built from a
// braced list it keeps copies of the values, since the list's own storage ends with the statement
// (`Args a = {x, y};` stays valid). Built from a vector or a pointer it is a view of storage the
// caller keeps alive; a temporary vector is refused for the same reason.
class Args {
  public:
    Args() = default;
    Args(const Value* d, size_t n) : data(d), count(n) {}
    Args(const std::vector<Value>& v) : data(v.data()), count(v.size()) {}
    Args(std::vector<Value>&&) = delete;
    Args(std::initializer_list<Value> v);
    Args(const Args& other);
    Args& operator=(const Args& other);

    size_t size() const noexcept { return count; }
    const Value& operator[](size_t i) const noexcept;
    bool has(size_t i) const noexcept { return i < count && !data[i].isNull(); }
    std::vector<Value> toVector() const { return std::vector<Value>(data, data + count); }

    const Value* data = nullptr;
    size_t count = 0;

  private:
    void keepCopies(const Value* from, size_t n);
    bool ownsValues() const noexcept {
        return count > 0 && (data == inline_.data() || data == spilled_.data());
    }

    // Most calls pass a few arguments: those are kept without a heap allocation.
    std::array<Value, 4> inline_{};
    std::vector<Value> spilled_;
};

} // namespace rt
