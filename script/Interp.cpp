#include "script/Interp.h"

#include "script/InterpVariables.h"
#include "script/Parser.h"
#include "script/ScriptFunction.h"

#include "runtime/Error.h"

#include <atomic>
#include <cstdio>

namespace script {

namespace {
std::atomic<uint64_t> nextSerial{1};
}

Interp::Interp() : serial_(nextSerial++) {
    traceSink = [](const std::string& origin, int line, const std::string& text) {
        std::printf("%s:%d: %s\n", origin.c_str(), line, text.c_str());
        std::fflush(stdout);
    };
}

rt::Value Interp::execute(const std::shared_ptr<const Program>& program) {
    if (!program) throw rt::Error("Interp.execute: no program");
    rt::Ref<Interp> keep(this);
    CallTarget target{program->main.get(), program.get()};
    return invoke(*this, target, nullptr, 0);
}

rt::Value Interp::executeText(std::string_view text, std::string_view origin) {
    return execute(Parser().parseString(text, origin));
}

rt::Value Interp::callFunction(std::string_view name, const rt::Args& args) {
    if (!variables.exists(name)) throw rt::Error("Unknown function " + std::string(name));
    return rt::callValue(variables.get(name), args);
}

// What scripts handed an interpreter may do with it: its variables, running text, calling its
// functions. No host access comes with it; the interpreter sees only what was bound into it.
RT_REFLECT(Interp, "Interp", "hscript.Interp") {
    b.ctor<>()
        .property(
            "variables", +[](Interp& in) { return rt::make<InterpVariables>(rt::Ref<Interp>(&in)); })
        .method(
            "execute", +[](Interp& in, const std::string& text) { return in.executeText(text); })
        .method(
            "callFunction", +[](Interp& in, const std::string& name, const std::vector<rt::Value>& args) {
                return in.callFunction(name, args);
            });
}

} // namespace script
