#pragma once

#include "runtime/Value.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

// The interpreter's variable table: names a script reads as globals and the host binds. Entries keep
// their index for the interpreter's lifetime, so resolved names find them without hashing.
class Variables {
  public:
    void set(std::string_view name, rt::Value value);
    rt::Value get(std::string_view name) const; // null when absent
    bool exists(std::string_view name) const;
    bool remove(std::string_view name);
    std::vector<std::string> keys() const; // in the order names were first set

    // Index of a name, adding an absent entry for it when needed.
    int indexFor(std::string_view name);
    bool present(int index) const { return present_[size_t(index)]; }
    const rt::Value& at(int index) const { return values_[size_t(index)]; }
    void setAt(int index, rt::Value value);

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    int find(std::string_view name) const;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> index_;
    std::vector<std::string> names_;
    std::vector<rt::Value> values_;
    std::vector<bool> present_;
};

} // namespace script
