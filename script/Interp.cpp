#include "script/Interp.h"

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

rt::Value Interp::callFunction(std::string_view name, const rt::Args& args) {
    if (!variables.exists(name)) throw rt::Error("Unknown function " + std::string(name));
    return rt::callValue(variables.get(name), args);
}

} // namespace script
