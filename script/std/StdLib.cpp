/*
 * Builds the standard class values once, on the first lookup, and binds them by name into an
 * interpreter's variables; interpreters share the same values.
 */
#include "script/std/StdLib.h"

#include "script/Interp.h"
#include "script/std/Builtins.h"

#include <map>
#include <string>

namespace script {

namespace {
// A name added here also needs an entry in the table of stdClass, or bindStd binds it to null.
const char* const kClasses[] = {"Std", "Math", "StringTools", "Reflect", "Type", "Date"};
}

rt::Value stdClass(std::string_view name) {
    static const auto* table = [] {
        auto* t = new std::map<std::string, rt::Value, std::less<>>();
        t->emplace("Std", makeStdClass());
        t->emplace("Math", makeMathClass());
        t->emplace("StringTools", makeStringToolsClass());
        t->emplace("Reflect", makeReflectClass());
        t->emplace("Type", makeTypeClass());
        t->emplace("Date", makeDateClass());
        return t;
    }();
    auto it = table->find(name);
    return it == table->end() ? rt::Value() : it->second;
}

void bindStd(Interp& in) {
    for (const char* name : kClasses)
        in.variables.set(name, stdClass(name));
}

} // namespace script
