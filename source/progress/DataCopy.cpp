/*
 * Copies nested data by recursion: each record, array or map becomes a new container of the same
 * kind, filled with copies of its contents. A container reachable by two paths is copied twice, so
 * the copy is a plain tree.
 */
#include "source/progress/DataCopy.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace {

// Data nests a few levels; anything deeper is a structure that holds itself.
constexpr int maxDepth = 200;

// The depth counts container levels from 0 at the root. A value at depth 200 is still copied; one
// at 201 throws, which stops endless recursion on data that holds itself.
rt::Value copyAt(const rt::Value& value, int depth) {
    if (depth > maxDepth)
        throw rt::Error("deepCopy: the data nests deeper than " + std::to_string(maxDepth) +
                        " levels (does it hold itself?)");
    if (auto* record = value.asRecord()) {
        auto copy = rt::make<rt::Record>();
        for (const auto& [key, field] : record->fields())
            copy->set(key, copyAt(field, depth + 1));
        return copy;
    }
    if (auto* array = value.asArray()) {
        auto copy = rt::make<rt::Array>();
        for (const rt::Value& item : array->items())
            copy->push(copyAt(item, depth + 1));
        return copy;
    }
    if (auto* map = value.asStringMap()) {
        auto copy = rt::make<rt::StringMap>();
        for (const std::string& key : map->keys())
            copy->set(key, copyAt(map->get(key), depth + 1));
        return copy;
    }
    if (auto* map = value.asIntMap()) {
        auto copy = rt::make<rt::IntMap>();
        for (int32_t key : map->keys())
            copy->set(key, copyAt(map->get(key), depth + 1));
        return copy;
    }
    // Values of other kinds are returned as they are.
    return value;
}

} // namespace

rt::Value deepCopy(const rt::Value& value) {
    return copyAt(value, 0);
}
