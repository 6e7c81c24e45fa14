#pragma once

#include "runtime/Args.h"

#include <string_view>

namespace script {

// Field, index and method access on any value, with the built-in members of strings, arrays and maps.
// Reading a missing field gives null; the caller reports a null receiver with its place.
rt::Value readMember(const rt::Value& obj, std::string_view name);
void writeMember(const rt::Value& obj, std::string_view name, const rt::Value& value);
rt::Value callMember(const rt::Value& obj, std::string_view name, const rt::Args& args);
rt::Value readIndex(const rt::Value& obj, const rt::Value& key);
void writeIndex(const rt::Value& obj, const rt::Value& key, const rt::Value& value);
bool isMap(const rt::Value& v);

} // namespace script
