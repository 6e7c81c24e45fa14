#pragma once

#include "runtime/Args.h"
#include "runtime/Object.h"

#include <string>

// Reaches classes and methods that other screens and later work provide, through the class
// registry: what is not there yet is logged and skipped, so the play state runs without it.
namespace ByName {
// The object's method of that name called with the arguments; null when it has none.
rt::Value callMethod(rt::Object& self, const std::string& method, const rt::Args& args = {});
// The object's method as a callable value; null when it has none.
rt::Value method(rt::Object& self, const std::string& method);
// A new instance of a registered class; null when the class is not registered.
rt::Ref<rt::Object> create(const std::string& className, const rt::Args& args = {});
rt::Value getStatic(const std::string& className, const std::string& name);
void setStatic(const std::string& className, const std::string& name, const rt::Value& value);
} // namespace ByName
