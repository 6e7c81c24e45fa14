/*
 * Gives a script class's state an object identity by forwarding each access to a ScriptState.
 */
#pragma once

#include "script/ScriptState.h"

namespace script {

// An instance of a script class with no compiled ancestor.
class ScriptInstance final : public rt::Object, public rt::Collectable {
  public:
    // state->self is not set here; it must point to this instance before a method runs, because
    // callScriptMethod passes it on as the method's self.
    explicit ScriptInstance(rt::Ref<ScriptState> state) : state(std::move(state)) {}
    const rt::Ref<ScriptState> state;

    std::string toString() const override;
    rt::Value getField(std::string_view name) override;
    void setField(std::string_view name, const rt::Value& value) override;
    bool hasField(std::string_view name) const override;
    rt::Value callMethod(std::string_view name, const rt::Args& args) override;

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override { visit(state); }
};

} // namespace script
