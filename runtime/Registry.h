#pragma once

#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"

#include <string_view>
#include <vector>

namespace rt {

// Every class and enum reachable by name. Only what is registered here can be created or
// resolved by name from scripts: no file-system, process, environment or network class is.
class Registry {
  public:
    static bool addClass(const ClassInfo* info);
    static bool addEnum(const EnumInfo* info);
    // By short or full dotted name; null when unknown.
    static const ClassInfo* findClass(std::string_view name);
    static const EnumInfo* findEnum(std::string_view name);
    static std::vector<const ClassInfo*> classes();
    static std::vector<const EnumInfo*> enums();
    // Shared script-facing values, one per class or enum, so they compare equal.
    static Value classValue(const ClassInfo& info);
    static Value enumType(const EnumInfo& info);
};

} // namespace rt
