#pragma once

#include "runtime/Record.h"

// A field of a record read from content; null when the value is not a record or lacks the field,
// so a list entry of the wrong shape reads as absent instead of failing.
inline rt::Value recordField(const rt::Value& value, std::string_view name) {
    const rt::Record* record = value.asRecord();
    return record ? record->get(name) : rt::Value();
}
