#pragma once

#include "runtime/Args.h"

#include <string>
#include <string_view>

namespace rt {
class Array;
}

namespace script {

// The built-in methods of strings, arrays and maps. Each returns false when it has no such method.
bool stringMethod(const std::string& s, std::string_view name, const rt::Args& args, rt::Value& out);
bool arrayMethod(rt::Array& array, std::string_view name, const rt::Args& args, rt::Value& out);
bool mapMethod(rt::Object& map, std::string_view name, const rt::Args& args, rt::Value& out);

rt::Value mapGet(rt::Object& map, const rt::Value& key);
void mapSet(rt::Object& map, const rt::Value& key, const rt::Value& value);
// Keys of any map kind as values, in insertion order.
std::vector<rt::Value> mapKeys(rt::Object& map);

} // namespace script
