/*
 * Turns one class declaration into a live class object: static members, a flattened table of
 * inherited instance members, and construction of instances. Instance lookups rely on link(),
 * which copies the script parent's tables and then adds the class's own members, while static
 * lookups walk the ancestors at each access. Instantiation links first, then construct and
 * constructBase call each other up the chain until a class with no script parent is reached. The
 * ScriptState passed along that chain carries the object being built.
 */
#include "script/ScriptClass.h"

#include "script/ClassTable.h"
#include "script/Interp.h"
#include "script/ScriptFunction.h"
#include "script/ScriptInstance.h"

#include "runtime/Error.h"
#include "runtime/Registry.h"

namespace script {

// decl is kept by reference, so it must outlive this class.
ScriptClass::ScriptClass(std::shared_ptr<const Program> program, const ClassDecl& decl, Interp& home)
    : program_(std::move(program)), decl_(decl), home_(&home) {}

Interp* ScriptClass::home() const {
    return home_.get();
}

void ScriptClass::link() {
    if (linked_) return;
    if (linking_) throw rt::Error("Class " + name() + " extends itself");
    linking_ = true;
    // Clears the flag on exceptions too, so a failed link can be tried again.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{linking_};
    if (!decl_.superName.empty()) {
        ScriptClass* s = ClassTable::find(decl_.superName);
        if (s == this) throw rt::Error("Class " + name() + " extends itself");
        if (s) {
            // A longer cycle such as A, B, A comes back to a class whose linking_ is still set,
            // and throws there.
            s->link();
            superScript_ = s;
            compiledBase_ = s->compiledBase_;
            fields_ = s->fields_;
            fieldIndex_ = s->fieldIndex_;
            methods_ = s->methods_;
        } else if (const rt::ClassInfo* info = rt::Registry::findClass(decl_.superName)) {
            compiledBase_ = info;
        } else {
            throw rt::Error("Class " + name() + " extends unknown class " + decl_.superName);
        }
    }
    // Inherited fields keep their slots, so a slot number found for a parent also fits its
    // subclasses. With parent fields a and b and own fields b and c, b stays at 1 with the
    // parent's declaration and c gets 2.
    for (auto& fd : decl_.fields)
        if (!fd.isStatic && !fieldIndex_.count(fd.name)) {
            fieldIndex_.emplace(fd.name, int(fields_.size()));
            fields_.push_back(&fd);
        }
    // An override replaces the inherited entry and becomes its owner. Constructors stay out of the
    // table because construct looks them up in the declaration.
    for (auto& m : decl_.methods)
        if (!m.isStatic && m.name != "new") methods_.insert_or_assign(m.name, Method{m.proto.get(), this});
    linked_ = true;
}

bool ScriptClass::isSubclassOf(const ScriptClass* other) const {
    for (const ScriptClass* c = this; c; c = c->superScript_.get())
        if (c == other) return true;
    return false;
}

const ScriptClass::Method* ScriptClass::findMethod(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

int ScriptClass::fieldSlot(std::string_view name) const {
    auto it = fieldIndex_.find(name);
    return it == fieldIndex_.end() ? -1 : it->second;
}

bool ScriptClass::hasOwnStatic(std::string_view name) const {
    return statics_.count(name) || staticMethods_.count(name);
}

ScriptClass* ScriptClass::staticOwner(std::string_view name) {
    for (ScriptClass* c = this; c;) {
        if (c->hasOwnStatic(name)) return c;
        if (c->decl_.superName.empty()) return nullptr;
        // Statics can be used before the class is linked, so the parent is then looked up by name.
        ScriptClass* next = c->superScript_ ? c->superScript_.get() : ClassTable::find(c->decl_.superName);
        c = next == c ? nullptr : next;
    }
    return nullptr;
}

rt::Value ScriptClass::getStatic(std::string_view name) {
    ScriptClass* c = staticOwner(name);
    if (!c) return rt::Value();
    if (auto it = c->statics_.find(name); it != c->statics_.end()) return it->second;
    Interp* in = c->home();
    if (!in) throw rt::Error("The interpreter of class " + c->name() + " is gone");
    // Each read of a static method makes a new function object, bound to the class that declares
    // it.
    auto fn = rt::make<ScriptFunction>(c->program_, *c->staticMethods_.find(name)->second, *in);
    fn->owner = c;
    return rt::Value(fn);
}

void ScriptClass::setStatic(std::string_view name, rt::Value value) {
    // Assigning an inherited static changes the ancestor's value, shared by its subclasses; a name
    // found nowhere becomes a new static of this class.
    ScriptClass* c = staticOwner(name);
    if (!c) c = this;
    if (c->staticMethods_.count(name))
        throw rt::Error("Cannot assign static method " + c->name() + "." + std::string(name));
    c->statics_.insert_or_assign(std::string(name), std::move(value));
}

void ScriptClass::initStatics(Interp& in) {
    // Names and methods are registered before the initialiser runs, so its code can already find
    // them.
    for (auto& fd : decl_.fields)
        if (fd.isStatic) statics_.emplace(fd.name, rt::Value());
    for (auto& m : decl_.methods)
        if (m.isStatic) staticMethods_.insert_or_assign(m.name, m.proto.get());
    if (decl_.staticInit) {
        CallTarget t{decl_.staticInit.get(), program_.get(), nullptr, nullptr, nullptr, this};
        invoke(in, t, nullptr, 0);
    }
}

rt::Ref<rt::Object> ScriptClass::instantiate(Interp& in, const rt::Args& args) {
    link();
    if (compiledBase_ && !compiledBase_->scriptProxy)
        throw rt::Error("Class " + compiledBase_->name + " cannot be extended by scripts (class " + name() +
                        ")");
    rt::Ref<ScriptClass> keepClass(this);
    auto state = rt::make<ScriptState>(rt::Ref<ScriptClass>(this), in);
    // Without a compiled ancestor the object exists before any constructor runs; otherwise self
    // stays null until constructBase makes the proxy.
    if (!compiledBase_) {
        auto instance = rt::make<ScriptInstance>(state);
        state->self = instance.get();
        state->building = instance;
    }
    // self is a plain pointer, so building keeps the new object alive during construction. It is
    // cleared after the return value has been copied, and also when a constructor throws.
    struct Release {
        ScriptState& s;
        ~Release() { s.building = nullptr; }
    } release{*state};
    construct(in, *state, args.data, args.count);
    // Covers a constructor that contains a super call but did not reach it: the compiled base is
    // then built without arguments.
    if (!state->self) constructBase(in, *state, nullptr, 0);
    return state->building;
}

// Runs this level's field initialisers before any parent's, then the parent's construction, then
// the constructor body. A constructor that calls super itself decides when the parent is built.
void ScriptClass::construct(Interp& in, ScriptState& state, const rt::Value* args, size_t count) {
    if (decl_.instanceInit) {
        CallTarget t{decl_.instanceInit.get(), program_.get(), nullptr, state.self, &state, this};
        invoke(in, t, nullptr, 0);
    }
    const FunctionProto* ctor = nullptr;
    for (auto& m : decl_.methods)
        if (m.name == "new" && !m.isStatic) ctor = m.proto.get();
    if (!ctor) return constructBase(in, state, args, count); // the parent's constructor serves
    if (!ctor->callsSuper) constructBase(in, state, nullptr, 0);
    // Filled in only now, since constructBase may just have set self.
    CallTarget t{ctor, program_.get(), nullptr, state.self, &state, this};
    invoke(in, t, args, count);
}

void ScriptClass::constructBase(Interp& in, ScriptState& state, const rt::Value* args, size_t count) {
    if (superScript_) return superScript_->construct(in, state, args, count);
    if (!compiledBase_) return;
    // For a compiled base, a self that is already set means the proxy has been made.
    if (state.self) throw rt::Error("super() called twice in " + name());
    rt::Ref<rt::Object> obj =
        compiledBase_->scriptProxy(rt::Ref<rt::ScriptOverrides>(&state), rt::Args(args, count));
    state.self = obj.get();
    state.building = obj;
}

void ScriptClass::traverse(rt::RefVisitor& visit) const {
    visit(superScript_);
    for (const auto& [name, value] : statics_)
        visit(value);
}

void ScriptClass::clearRefs() {
    for (auto& [name, value] : statics_)
        value = rt::Value();
}

rt::Value ScriptClass::getField(std::string_view name) {
    return getStatic(name);
}

void ScriptClass::setField(std::string_view name, const rt::Value& value) {
    setStatic(name, value);
}

bool ScriptClass::hasField(std::string_view name) const {
    return const_cast<ScriptClass*>(this)->staticOwner(name) != nullptr;
}

rt::Value ScriptClass::callMethod(std::string_view name, const rt::Args& args) {
    ScriptClass* c = staticOwner(name);
    if (!c) throw rt::Error("Class " + this->name() + " has no static function " + std::string(name));
    if (auto it = c->staticMethods_.find(name); it != c->staticMethods_.end()) {
        Interp* in = c->home();
        if (!in) throw rt::Error("The interpreter of class " + c->name() + " is gone");
        // home_ is a weak reference, so this holds the interpreter until the call returns.
        rt::Ref<Interp> keep(in);
        CallTarget t{it->second, c->program_.get(), nullptr, nullptr, nullptr, c};
        return invoke(*in, t, args.data, args.count);
    }
    // The owner has no static method of this name, so it must be a static variable, whose value is
    // called.
    return rt::callValue(c->statics_.find(name)->second, args);
}

} // namespace script
