#pragma once

#include "runtime/Args.h"

#include <string>
#include <string_view>
#include <vector>

namespace script {

// The core types every interpreter knows by name: String, Int, Float, Bool, Dynamic, Array, Map (and
// its kinds), EReg.
rt::Value builtinType(std::string_view name);
// Whether v is of a core type; `known` is false when `type` is none of them.
bool builtinIsOfType(const rt::Value& v, const rt::Value& type, bool& known);
// `new` of a core type; false when `resolved` (the class value found for `name`) is not one.
bool constructBuiltin(const rt::Value& resolved, const std::string& name,
                      const std::vector<std::string>& typeParams, const rt::Args& args, rt::Value& out);

} // namespace script
