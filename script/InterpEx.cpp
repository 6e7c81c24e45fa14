#include "script/InterpEx.h"

#include "script/ClassTable.h"
#include "script/ParserEx.h"
#include "script/std/StdLib.h"

#include "runtime/Error.h"

namespace script {

InterpEx::InterpEx() {
    for (const char* name : {"Type", "Math", "Std"})
        variables.set(name, stdClass(name));
}

void InterpEx::addModule(std::string_view text, std::string_view origin) {
    execute(ParserEx().parseString(text, origin));
}

rt::Value InterpEx::instanceExClass(std::string_view name, const rt::Args& args) {
    ScriptClass* cls = ClassTable::find(name);
    if (!cls) throw rt::Error("Unknown script class " + std::string(name));
    rt::Ref<Interp> keep(this);
    return rt::Value(cls->instantiate(*this, args));
}

} // namespace script
