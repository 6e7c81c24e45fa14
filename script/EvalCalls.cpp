/*
 * Evaluates the nodes that call or construct something, along with casts, trace, comprehensions
 * and class declarations. Script functions and methods are packed into a CallTarget and run
 * through invoke, while calls to host code run inside located with the calling node. Arguments are
 * evaluated in order in the caller's frame, usually into an ArgList, after the callee or receiver
 * is known. SuperCallNode also changes the frame: it sets self once the base is constructed.
 */
#include "script/Access.h"
#include "script/ClassTable.h"
#include "script/ExactType.h"
#include "script/Interp.h"
#include "script/MemoryBudget.h"
#include "script/NodeErrors.h"
#include "script/Nodes.h"
#include "script/ScriptFunction.h"
#include "script/ScriptInstance.h"
#include "script/Types.h"
#include "script/std/Builtins.h"
#include "script/std/ERegObject.h"

#include "runtime/Array.h"
#include "runtime/Error.h"

namespace script {

using rt::Value;

namespace {

// Call arguments, on the native stack for the usual few; only the values passed are built.
class ArgList {
  public:
    // Up to four values are built in place in small_; five or more go to the heap array. built_
    // counts the small ones alone and stays 0 for the heap, whose values big_ destroys itself.
    ArgList(Frame& f, const std::vector<NodePtr>& nodes) : n_(nodes.size()) {
        if (n_ > kSmall) {
            big_ = std::make_unique<Value[]>(n_);
            data_ = big_.get();
            for (size_t i = 0; i < n_; ++i)
                data_[i] = nodes[i]->eval(f);
            return;
        }
        data_ = reinterpret_cast<Value*>(small_);
        // A throwing argument ends the constructor, so the destructor will not run: undo here.
        try {
            for (size_t i = 0; i < n_; ++i) {
                new (data_ + i) Value(nodes[i]->eval(f));
                // Counted after the construction succeeds: if the third argument throws, built_ is
                // 2 and just the first two are destroyed.
                built_ = i + 1;
            }
        } catch (...) {
            destroyBuilt();
            throw;
        }
    }
    // A copy would keep data_ pointing into the other object's small_ buffer.
    ArgList(const ArgList&) = delete;
    ArgList& operator=(const ArgList&) = delete;
    ~ArgList() { destroyBuilt(); }
    const Value* data() const { return data_; }
    size_t size() const { return n_; }
    rt::Args args() const { return rt::Args(data_, n_); }

  private:
    void destroyBuilt() noexcept {
        for (size_t i = 0; i < built_; ++i)
            data_[i].~Value();
        built_ = 0;
    }
    static constexpr size_t kSmall = 4;
    alignas(Value) unsigned char small_[sizeof(Value) * kSmall];
    std::unique_ptr<Value[]> big_;
    size_t n_;
    size_t built_ = 0; // small values constructed so far, so an argument that throws leaves no garbage
    Value* data_;
};

Value callWith(Frame& f, const Node& at, const Value& fn, const ArgList& args) {
    rt::Object* o = fn.asObject();
    if (o && isExactly<ScriptFunction>(*o)) {
        auto* sf = static_cast<ScriptFunction*>(o); // kept alive by fn
        Interp* home = sf->interp.get();
        CallTarget t{&sf->proto, sf->program.get(), sf, sf->self.asObject(), sf->state, sf->owner.get()};
        // The closure runs in the interpreter it holds, or in the caller's when it no longer has
        // one.
        return invoke(home ? *home : *f.interp, t, args.data(), args.size());
    }
    if (!fn.isFunction()) fail(f, at, std::string("Cannot call a value of type ") + fn.typeName());
    return located(f, at, [&] {
        MemoryBudget::Native host;
        return rt::callValue(fn, args.args());
    });
}

// A script function gets its arguments evaluated straight into its frame; anything else through a list.
Value callWith(Frame& f, const Node& at, const Value& fn, const std::vector<NodePtr>& args) {
    rt::Object* o = fn.asObject();
    if (o && isExactly<ScriptFunction>(*o)) {
        auto* sf = static_cast<ScriptFunction*>(o); // kept alive by fn
        Interp* home = sf->interp.get();
        CallTarget t{&sf->proto, sf->program.get(), sf, sf->self.asObject(), sf->state, sf->owner.get()};
        // The argument nodes go along with the caller's frame, because their variables live in f
        // and not in the frame being set up.
        return invoke(home ? *home : *f.interp, t, CallArgs{nullptr, args.data(), &f, args.size()});
    }
    // The arguments run before the other overload checks that fn can be called, so their side
    // effects happen even when that check fails.
    ArgList list(f, args);
    return callWith(f, at, fn, list);
}

// The owner is the class that declares the method, not the class of the instance. If B extends A
// and a method of A runs on a B, super inside it must start above A; starting from B would find
// A's method again.
Value callScriptMethod(ScriptState& st, rt::Object* self, const ScriptClass::Method& m, const ArgList& args) {
    CallTarget t{m.proto, &m.owner->program(), nullptr, self, &st, m.owner};
    return invoke(st.runner(), t, args.data(), args.size());
}

} // namespace

Value CallNode::eval(Frame& f) const {
    Value fn = callee->eval(f);
    // Tested before the arguments, so calling null does not evaluate them.
    if (fn.isNull()) fail(f, *this, "Cannot call null (" + expressionText(f, *callee) + ")");
    return callWith(f, *this, fn, args);
}

Value MethodCallNode::eval(Frame& f) const {
    Value obj = object->eval(f);
    if (obj.isNull()) {
        // The safe form returns before the argument list is built, so a null receiver skips the
        // arguments too.
        if (safe) return Value();
        fail(f, *this, "Cannot call " + name + " of null (" + expressionText(f, *object) + ")");
    }
    ArgList list(f, args);
    rt::Object* o = obj.isString() ? nullptr : obj.asObject();
    if (o && isExactly<ScriptInstance>(*o)) {
        ScriptState& st = *static_cast<ScriptInstance*>(o)->state;
        if (const auto* m = st.cls->findMethod(name)) return callScriptMethod(st, o, *m, list);
    }
    return located(f, *this, [&] { return callMember(obj, name, list.args()); });
}

Value MemberCallNode::eval(Frame& f) const {
    // Sets kind and the method or staticOwner that the cases below read, so it must come first.
    member.resolve(f);
    switch (member.kind) {
    case MemberNode::Kind::ScriptMethod: {
        ArgList list(f, args);
        return callScriptMethod(*f.state, f.self, *member.method, list);
    }
    case MemberNode::Kind::CompiledMember: {
        if (!f.self) fail(f, *this, "Cannot call " + member.name + " before super() has run");
        ArgList list(f, args);
        // f.self is a raw pointer; this reference holds the object if the call drops the last
        // other one.
        rt::Ref<rt::Object> keep(f.self);
        return located(f, *this, [&] {
            MemoryBudget::Native host;
            return f.self->callMethod(member.name, list.args());
        });
    }
    case MemberNode::Kind::Static: {
        ArgList list(f, args);
        return located(f, *this, [&] {
            MemoryBudget::Native host;
            return member.staticOwner->callMethod(member.name, list.args());
        });
    }
    default:
        break;
    }
    // Other kinds are read as a value, which is then called like any function.
    Value fn = member.eval(f);
    if (fn.isNull()) fail(f, *this, "Cannot call null (" + member.name + ")");
    return callWith(f, *this, fn, args);
}

Value SuperCallNode::eval(Frame& f) const {
    if (!f.owner || !f.state) fail(f, *this, "super() outside a constructor");
    if (!f.owner->superScript() && !f.owner->compiledBase())
        fail(f, *this, f.owner->name() + " has no superclass");
    ArgList list(f, args);
    located(f, *this, [&] { f.owner->constructBase(*f.interp, *f.state, list.data(), list.size()); });
    // A compiled base's object may not exist until constructBase has made it. Without this update,
    // later calls to compiled members in this frame would still fail as being before super().
    f.self = f.state->self;
    return Value();
}

// The search starts above the class that owns the running method: first the script superclasses,
// then the compiled base through the proxy. A null self makes the dynamic_cast give null, so it
// ends in the same error.
Value SuperMethodNode::eval(Frame& f) const {
    if (!f.owner || !f.state) fail(f, *this, "super." + name + " outside a method");
    ArgList list(f, args);
    if (ScriptClass* sup = f.owner->superScript())
        if (const auto* m = sup->findMethod(name)) return callScriptMethod(*f.state, f.self, *m, list);
    auto* proxy = dynamic_cast<rt::ScriptProxyBase*>(f.self);
    if (!proxy) fail(f, *this, f.owner->name() + " has no super method " + name);
    rt::Ref<rt::Object> keep(f.self);
    return located(f, *this, [&] {
        MemoryBudget::Native host;
        return proxy->callBase(*f.self, name, list.args());
    });
}

Value NewNode::eval(Frame& f) const {
    Value cls = resolveTypeName(f, type);
    ArgList list(f, args);
    return located(f, *this, [&]() -> Value {
        Value out;
        // Built-in types get the first chance, even when the name resolved to null. That is why
        // the unknown class error comes last.
        if (constructBuiltin(cls, type, typeParams, list.args(), out)) return out;
        if (auto* sc = cls.as<ScriptClass>()) return Value(sc->instantiate(*f.interp, list.args()));
        if (auto* cv = cls.asClass()) {
            MemoryBudget::Native host;
            return Value(cv->info.createInstance(list.args()));
        }
        if (cls.isNull()) throw rt::Error("Unknown class " + type);
        throw rt::Error(type + " is not a class");
    });
}

// Checks without converting: the same value comes back. Null passes for any type, and a type name
// that resolves to null is not checked.
Value CastNode::eval(Frame& f) const {
    Value v = value->eval(f);
    if (type.empty() || v.isNull()) return v;
    Value t = resolveTypeName(f, type);
    if (!t.isNull() && !valueIsOfType(v, t)) fail(f, *this, "Cannot cast " + v.toString() + " to " + type);
    return v;
}

Value TraceNode::eval(Frame& f) const {
    ArgList list(f, args);
    Interp& in = *f.interp;
    // A script variable called trace takes over. Otherwise the values are joined by commas without
    // spaces, so trace(1, 2) writes 1,2.
    if (in.variables.exists("trace")) return callWith(f, *this, in.variables.get("trace"), list);
    std::string text;
    for (size_t i = 0; i < list.size(); ++i)
        text += (i ? "," : "") + list.data()[i].toString();
    in.traceSink(f.program->origin, line, text);
    return Value();
}

Value RegexNode::eval(Frame& f) const {
    return located(f, *this, [&] { return Value(makeEReg(pattern, flags)); });
}

Value ComprehensionNode::eval(Frame& f) const {
    // Each evaluation starts a new array; reusing the old one would add to a result already handed
    // out. The loop's own value is dropped, as PushNode collects the items through the same slot.
    f.slots[acc->slot] = Value(rt::make<rt::Array>());
    loop->eval(f);
    return f.slots[acc->slot];
}

Value PushNode::eval(Frame& f) const {
    Value v = value->eval(f);
    // The unchecked cast relies on ComprehensionNode having put an array in this slot before the
    // loop runs.
    static_cast<rt::Array*>(f.slots[acc->slot].asObject())->push(std::move(v));
    return Value();
}

// An instance field's slot is looked up in the class of the instance, since that class lays out
// the fields vector written here.
Value FieldInitNode::eval(Frame& f) const {
    Value v = value->eval(f);
    if (isStatic)
        f.owner->setStatic(name, std::move(v));
    else
        f.state->fields[size_t(f.state->cls->fieldSlot(name))] = std::move(v);
    return Value();
}

Value ClassNode::eval(Frame& f) const {
    // The class receives shared ownership of the program because its declaration belongs to the
    // program's tree.
    auto cls = rt::make<ScriptClass>(f.program->shared_from_this(), *decl, *f.interp);
    ClassTable::add(cls); // first, so static initialisers can name their own class
    located(f, *this, [&] { cls->initStatics(*f.interp); });
    return Value(cls);
}

} // namespace script
