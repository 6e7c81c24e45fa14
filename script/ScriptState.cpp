/*
 * Holds one instance's field values and runs its class's methods on them. Access by name resolves
 * to a slot or a method, slots go through property accessors where declared, and accessors and
 * overrides alike end in callScriptMethod. That call needs self to be set and an interpreter that
 * is still alive.
 */
#include "script/ScriptState.h"
#include "script/ExactType.h"

#include "script/Interp.h"
#include "script/ScriptFunction.h"
#include "script/ScriptInstance.h"

#include "runtime/Error.h"

namespace script {

ScriptState::ScriptState(rt::Ref<ScriptClass> c, Interp& in) : cls(std::move(c)), interp(&in) {
    // One null value per slot; the size is read from cls because c has already been moved from.
    fields.resize(size_t(cls->fieldCount()));
}

// The class's home interpreter takes precedence over the one given at construction; with neither
// left, the call throws rather than running without one.
Interp& ScriptState::runner() const {
    if (Interp* home = cls->home()) return *home;
    if (Interp* in = interp.get()) return *in;
    throw rt::Error("The interpreter of class " + cls->name() + " is gone");
}

rt::Value ScriptState::callScriptMethod(const ScriptClass::Method& m, const rt::Args& args) {
    Interp& in = runner();
    // The method may drop the last outside reference to the interpreter or the instance. Holding
    // the instance also holds this state, which it owns.
    rt::Ref<Interp> keepInterp(&in);
    rt::Ref<rt::Object> keepSelf(self);
    // Program and owner come from the class that declares the method, so an inherited method runs
    // against its own program, not that of cls.
    CallTarget t{m.proto, &m.owner->program(), nullptr, self, this, m.owner};
    return invoke(in, t, args.data, args.count);
}

rt::Value ScriptState::boundMethod(const ScriptClass::Method& m) {
    auto fn = rt::make<ScriptFunction>(m.owner->programPtr(), *m.proto, runner());
    fn->self = rt::Value(self);
    // A plain pointer, valid because fn->self holds the instance that owns this state.
    fn->state = this;
    fn->owner = m.owner;
    return rt::Value(fn);
}

namespace {
// True while get_ or set_ of this very field is running: for field hp, get_hp has 2 + 4 characters
// and ends in hp. Either accessor then reaches the slot directly; otherwise a getter reading its
// own field would call itself without end.
bool insideAccessor(const FunctionProto* running, const std::string& field) {
    if (!running || running->name.size() != field.size() + 4) return false;
    return running->name.compare(4, std::string::npos, field) == 0 &&
           (running->name.compare(0, 4, "get_") == 0 || running->name.compare(0, 4, "set_") == 0);
}
} // namespace

rt::Value ScriptState::readField(int slot, const FunctionProto* running) {
    const FieldDecl& fd = cls->fieldAt(slot);
    if (fd.getter && !insideAccessor(running, fd.name))
        if (const auto* m = cls->findMethod("get_" + fd.name)) return callScriptMethod(*m, {});
    return fields[size_t(slot)];
}

// With a setter, the slot changes only if the setter itself writes it, and the setter's result is
// dropped.
void ScriptState::writeField(int slot, rt::Value value, const FunctionProto* running) {
    const FieldDecl& fd = cls->fieldAt(slot);
    if (fd.setter && !insideAccessor(running, fd.name))
        if (const auto* m = cls->findMethod("set_" + fd.name)) {
            callScriptMethod(*m, rt::Args(&value, 1));
            return;
        }
    fields[size_t(slot)] = std::move(value);
}

bool ScriptState::hasOverride(std::string_view name) const {
    return cls->findMethod(name) != nullptr;
}

rt::Value ScriptState::callOverride(rt::Object&, std::string_view name, const rt::Args& args) {
    const auto* m = cls->findMethod(name);
    if (!m) throw rt::Error(cls->name() + " has no method " + std::string(name));
    return callScriptMethod(*m, args);
}

bool ScriptState::hasScriptField(std::string_view name) const {
    return cls->fieldSlot(name) >= 0 || cls->findMethod(name);
}

// Fields win over methods of the same name. A method comes back bound to the instance, and an
// unknown name gives null instead of an error.
rt::Value ScriptState::getScriptField(rt::Object&, std::string_view name) {
    int slot = cls->fieldSlot(name);
    if (slot >= 0) return readField(slot, nullptr);
    if (const auto* m = cls->findMethod(name)) return boundMethod(*m);
    return rt::Value();
}

void ScriptState::setScriptField(rt::Object&, std::string_view name, const rt::Value& value) {
    int slot = cls->fieldSlot(name);
    if (slot < 0) throw rt::Error("Cannot assign method " + cls->name() + "." + std::string(name));
    writeField(slot, value, nullptr);
}

// self is left out because this state does not own it; building does own the instance and is
// reported.
void ScriptState::traverse(rt::RefVisitor& visit) const {
    visit(cls);
    for (const rt::Value& v : fields)
        visit(v);
    visit(building);
}

void ScriptState::clearRefs() {
    for (rt::Value& v : fields)
        v = rt::Value();
    building = nullptr;
}

ScriptState* stateOf(rt::Object* o) {
    if (!o) return nullptr;
    if (isExactly<ScriptInstance>(*o)) return static_cast<ScriptInstance*>(o)->state.get();
    // An instance with a compiled base is its own proxy; the second cast gives null when the
    // overrides are not a ScriptState.
    if (auto* proxy = dynamic_cast<rt::ScriptProxyBase*>(o))
        return dynamic_cast<ScriptState*>(&proxy->overrides());
    return nullptr;
}

} // namespace script
