#pragma once

#include "runtime/Value.h"

#include <string_view>

namespace script {

// A type by name, after the interpreter's variables: a script class, then a registered class, then a
// registered enum. Null when none has the name.
rt::Value lookupType(std::string_view name);
// Std.isOfType for a type named in a catch, a cast or `is`; a type value may be given instead.
bool valueIsOfType(const rt::Value& v, const rt::Value& type);
bool valueIsOfTypeName(const rt::Value& v, std::string_view typeName);

} // namespace script
