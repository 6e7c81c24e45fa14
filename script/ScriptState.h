#pragma once

#include "script/ScriptClass.h"

#include "runtime/ScriptProxy.h"

#include <vector>

namespace script {

// The script side of one instance of a script class: its class and its field values. A pure script
// instance wraps it in a ScriptInstance; an instance of a class with a compiled base is that
// base's proxy, which consults it as its overrides.
class ScriptState final : public rt::ScriptOverrides, public rt::Collectable {
  public:
    ScriptState(rt::Ref<ScriptClass> cls, Interp& in);

    rt::Ref<ScriptClass> cls;
    std::vector<rt::Value> fields;
    rt::Weak<Interp> interp;
    rt::Object* self = nullptr;   // the instance (not owned: it owns this)
    rt::Ref<rt::Object> building; // holds the instance while its constructors run

    Interp& runner() const; // the interpreter that runs the class's code
    rt::Value callScriptMethod(const ScriptClass::Method& m, const rt::Args& args);
    rt::Value boundMethod(const ScriptClass::Method& m);
    // A field by slot, through get_/set_ when it is a property, unless running inside that accessor.
    rt::Value readField(int slot, const FunctionProto* running);
    void writeField(int slot, rt::Value value, const FunctionProto* running);

    bool hasOverride(std::string_view name) const override;
    rt::Value callOverride(rt::Object& self, std::string_view name, const rt::Args& args) override;
    bool hasScriptField(std::string_view name) const override;
    rt::Value getScriptField(rt::Object& self, std::string_view name) override;
    void setScriptField(rt::Object& self, std::string_view name, const rt::Value& value) override;
    std::string scriptClassName() const override { return cls->name(); }

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override;
    // Fields keep their slots, as null.
    void clearRefs() override;
};

// The script state behind an object, or null when it is no script instance.
ScriptState* stateOf(rt::Object* o);

} // namespace script
