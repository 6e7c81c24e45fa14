/*
 * Extends the plain interpreter with script classes. It starts with a few standard classes as
 * variables, parses text with ParserEx, and creates objects from classes found by name in
 * ClassTable, so a class must be in that table before it can be instantiated.
 */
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

rt::Value InterpEx::executeText(std::string_view text, std::string_view origin) {
    return execute(ParserEx().parseString(text, origin));
}

void InterpEx::addModule(std::string_view text, std::string_view origin) {
    // The qualified call bypasses virtual dispatch, so an override of executeText does not affect
    // modules.
    InterpEx::executeText(text, origin);
}

rt::Value InterpEx::instanceExClass(std::string_view name, const rt::Args& args) {
    ScriptClass* cls = ClassTable::find(name);
    if (!cls) throw rt::Error("Unknown script class " + std::string(name));
    // Keeps the interpreter alive should script code run by the constructor drop the last other
    // reference.
    rt::Ref<Interp> keep(this);
    return rt::Value(cls->instantiate(*this, args));
}

RT_REFLECT(InterpEx, "InterpEx", "hscript.InterpEx") {
    b.parent<Interp>()
        .ctor<>()
        .method("addModule",
                +[](InterpEx& in, const std::string& text, const std::string& origin) {
                    in.addModule(text, origin);
                },
                {rt::Value("module")})
        .method(
            "instanceExClass",
            +[](InterpEx& in, const std::string& name, const std::vector<rt::Value>& args) {
                return in.instanceExClass(name, args);
            });
}

} // namespace script
