#pragma once

#include "script/Ast.h"

#include "runtime/Function.h"
#include "script/Interp.h"

#include <memory>

namespace script {

// Everything a call of script code needs besides its arguments.
struct CallTarget {
    const FunctionProto* proto;
    const Program* program;
    ScriptFunction* fn = nullptr;
    rt::Object* self = nullptr;
    ScriptState* state = nullptr;
    ScriptClass* owner = nullptr;
};

// The arguments of a call: values, or the caller's argument expressions, evaluated straight into
// the new frame's slots.
struct CallArgs {
    const rt::Value* values = nullptr;
    const NodePtr* nodes = nullptr;
    Frame* caller = nullptr;
    size_t count = 0;
};

rt::Value invoke(Interp& in, const CallTarget& target, const rt::Value* args, size_t count);
rt::Value invoke(Interp& in, const CallTarget& target, const CallArgs& args);

// A script closure or a method bound to its object; native code (timers, tweens, signals) calls it
// like any function. It keeps its program alive, but not its interpreter.
class ScriptFunction final : public rt::Function, public rt::Collectable {
  public:
    ScriptFunction(std::shared_ptr<const Program> program, const FunctionProto& proto, Interp& interp);
    rt::Value call(const rt::Args& args) override;
    rt::Value invokeWith(Interp& in, const rt::Value* args, size_t count);
    // Two reads of the same method of the same object compare equal.
    bool equals(const rt::Object& other) const override;
    // Its cycles close through the cells, fields and statics it reaches, which are cleared instead.
    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override;

    std::shared_ptr<const Program> program;
    const FunctionProto& proto;
    rt::Weak<Interp> interp;
    std::vector<rt::Ref<Cell>> upvals;
    rt::Value self;
    ScriptState* state = nullptr; // kept alive through self
    rt::Ref<ScriptClass> owner;
};

} // namespace script
