#include "source/progress/DataCopy.h"

#include "runtime/Array.h"
#include "runtime/IntMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

rt::Value deepCopy(const rt::Value& value) {
    if (auto* record = value.asRecord()) {
        auto copy = rt::make<rt::Record>();
        for (const auto& [key, field] : record->fields())
            copy->set(key, deepCopy(field));
        return copy;
    }
    if (auto* array = value.asArray()) {
        auto copy = rt::make<rt::Array>();
        for (const rt::Value& item : array->items())
            copy->push(deepCopy(item));
        return copy;
    }
    if (auto* map = value.asStringMap()) {
        auto copy = rt::make<rt::StringMap>();
        for (const std::string& key : map->keys())
            copy->set(key, deepCopy(map->get(key)));
        return copy;
    }
    if (auto* map = value.asIntMap()) {
        auto copy = rt::make<rt::IntMap>();
        for (int32_t key : map->keys())
            copy->set(key, deepCopy(map->get(key)));
        return copy;
    }
    return value;
}
