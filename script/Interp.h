#pragma once

#include "script/Ast.h"
#include "script/MemoryBudget.h"
#include "script/Variables.h"

#include "runtime/Args.h"
#include "runtime/Binding.h"

#include <functional>
#include <memory>

namespace script {

// The plain interpreter: a variable table and the execution of parsed programs. Top-level named
// functions become variables; `trace` prints "origin:line: text". It knows only what its host
// binds, plus script and registered classes by name.
class Interp : public rt::Object, public rt::Collectable {
    RT_CLASS(Interp)
  public:
    Interp();

    Variables variables;
    // Deeper script calls fail with a clear error instead of overflowing the native stack.
    int maxCallDepth = 1000;
    // The heap its scripts may hold, and what they hold as their calls have counted it.
    size_t memoryLimit = MemoryBudget::defaultLimit();
    int64_t memoryHeld = 0;
    using TraceSink = std::function<void(const std::string& origin, int line, const std::string& text)>;
    TraceSink traceSink; // default: standard output

    // Runs the top-level code of a program; returns the value of its last statement.
    rt::Value execute(const std::shared_ptr<const Program>& program);
    // Parses text with this interpreter's parser and runs it (the `execute` scripts see).
    virtual rt::Value executeText(std::string_view text, std::string_view origin = "hscript");
    // Calls the function held by a variable; throws when there is none.
    rt::Value callFunction(std::string_view name, const rt::Args& args);

    // A different number for every interpreter ever made, so caches never mistake a new one for an
    // old one at the same address.
    uint64_t serial() const noexcept { return serial_; }

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override { variables.traverse(visit); }
    void clearRefs() override { variables.clearValues(); }

  private:
    uint64_t serial_;
};

} // namespace script
