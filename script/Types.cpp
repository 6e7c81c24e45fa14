/*
 * Resolves type names to type values and tests values against them.
 */
#include "script/Types.h"

#include "script/ClassTable.h"
#include "script/ScriptState.h"
#include "script/std/Builtins.h"

#include "runtime/EnumInfo.h"
#include "runtime/Registry.h"

namespace script {

// The first match wins, so a script class hides a registered class or enum of the same name;
// built-in types come last.
rt::Value lookupType(std::string_view name) {
    if (ScriptClass* c = ClassTable::find(name)) return rt::Value(c);
    if (const rt::ClassInfo* info = rt::Registry::findClass(name)) return rt::Registry::classValue(*info);
    if (const rt::EnumInfo* info = rt::Registry::findEnum(name)) return rt::Registry::enumType(*info);
    return builtinType(name);
}

bool valueIsOfType(const rt::Value& v, const rt::Value& type) {
    // Null belongs to no type, whatever the type is.
    if (v.isNull()) return false;
    bool known = false;
    bool builtin = builtinIsOfType(v, type, known);
    // known tells a built-in type's final "no" from a type that the checks below must decide.
    if (known) return builtin;
    if (auto* sc = type.as<ScriptClass>()) {
        ScriptState* st = stateOf(v.asObject());
        return st && st->cls->isSubclassOf(sc);
    }
    if (auto* cv = type.asClass()) {
        rt::Object* o = v.isString() ? nullptr : v.asObject();
        const rt::ClassInfo* info = o ? o->classInfo() : nullptr;
        return info && info->isSubclassOf(&cv->info);
    }
    if (auto* et = type.as<rt::EnumType>()) {
        auto* e = v.asEnum();
        // Enums match by the identity of their info, not by name.
        return e && &e->info == &et->info;
    }
    // Reached for a type value of no kind handled above, such as the null of an unknown name.
    return false;
}

bool valueIsOfTypeName(const rt::Value& v, std::string_view typeName) {
    return valueIsOfType(v, lookupType(typeName));
}

} // namespace script
