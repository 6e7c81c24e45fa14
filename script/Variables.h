#pragma once

#include "runtime/Collectable.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

// The interpreter's variable table: names a script reads as globals and the host binds. Entries stay
// at their address for the interpreter's lifetime, so resolved names reach them without hashing.
class Variables {
  public:
    struct Entry {
        std::string name;
        rt::Value value;
        bool present = false;
        // Set for a name bound weakly: value stays null and reads go through this.
        std::optional<rt::Weak<rt::Object>> weak;

        rt::Value read() const { return weak ? rt::Value(weak->get()) : value; }
        void write(rt::Value v) {
            value = std::move(v);
            weak.reset();
            present = true;
        }
    };

    void set(std::string_view name, rt::Value value);
    // Binds the name to an object without keeping it alive: it reads null once the object is freed.
    void setWeak(std::string_view name, rt::Object* object);
    rt::Value get(std::string_view name) const; // null when absent
    bool exists(std::string_view name) const;
    bool remove(std::string_view name);
    std::vector<std::string> keys() const; // in the order names were first set

    // The entry of a name, added absent when needed.
    Entry& entryFor(std::string_view name);

    // For the interpreter's part in cycle collection.
    void traverse(rt::RefVisitor& visit) const;
    void clearValues();

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    const Entry* find(std::string_view name) const;
    std::unordered_map<std::string, Entry*, Hash, std::equal_to<>> index_;
    std::deque<Entry> entries_;
};

} // namespace script
