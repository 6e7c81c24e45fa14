#pragma once

#include "runtime/Value.h"

#include <string_view>

namespace script {

class Interp;

// The standard library classes as scripts see them: Std, Math, StringTools, Reflect, Type, Date
// (and EReg, which needs no binding). One shared value per class; null for other names.
rt::Value stdClass(std::string_view name);
// Binds every standard library class into an interpreter's variables, for hosts that want them.
void bindStd(Interp& in);

// The makers behind stdClass, one per library class.
rt::Value makeStdClass();
rt::Value makeMathClass();
rt::Value makeStringToolsClass();
rt::Value makeReflectClass();
rt::Value makeTypeClass();
rt::Value makeDateClass();

} // namespace script
