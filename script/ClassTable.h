#pragma once

#include "script/ScriptClass.h"

#include <string>
#include <vector>

namespace script {

// The one table of script classes in the process, shared by every extended interpreter. Adding a
// class again under the same name replaces it; a host removes one it refuses.
class ClassTable {
  public:
    static void add(rt::Ref<ScriptClass> cls);
    static ScriptClass* find(std::string_view name);
    static void remove(const ScriptClass& cls);
    static std::vector<std::string> names();
    // The registered classes by name, for the log.
    static std::string describe();
};

} // namespace script
