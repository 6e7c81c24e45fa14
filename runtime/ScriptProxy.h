#pragma once

#include "runtime/ClassInfo.h"

#include <optional>
#include <string_view>
#include <utility>

namespace rt {

// What a script class offers the compiled object that stands for its instances: its methods, which
// override the compiled ones, and its own fields. The interpreter implements it.
class ScriptOverrides : public Object {
  public:
    virtual bool hasOverride(std::string_view name) const = 0;
    virtual Value callOverride(Object& self, std::string_view name, const Args& args) = 0;
    // Fields and methods the script class declares, read as values.
    virtual bool hasScriptField(std::string_view name) const = 0;
    virtual Value getScriptField(Object& self, std::string_view name) = 0;
    virtual void setScriptField(Object& self, std::string_view name, const Value& value) = 0;
    virtual std::string scriptClassName() const = 0;
};

// The part of every script proxy that does not depend on the compiled base.
// Collectable through its script side: a closure kept in a script field can capture the instance.
class ScriptProxyBase : public Collectable {
  public:
    explicit ScriptProxyBase(Ref<ScriptOverrides> overrides) : overrides_(std::move(overrides)) {}
    virtual ~ScriptProxyBase() = default;
    ScriptOverrides& overrides() const noexcept { return *overrides_; }
    void traverse(RefVisitor& visit) const override { visit(overrides_); }

    // super.name(args) from the script: the compiled method, even where the script overrides it.
    Value callBase(Object& self, std::string_view name, const Args& args);

  protected:
    // Runs the script's override of a virtual hook and returns its result; nothing when the script
    // has none or when this call is the script's own super.name().
    std::optional<Value> runHook(Object& self, std::string_view name, const Args& args);

  private:
    Ref<ScriptOverrides> overrides_;
    std::string_view skip_; // the hook that callBase is running as the base implementation
};

// A compiled class made extensible by scripts. Each virtual hook the engine calls is overridden in a
// subclass of ScriptProxy<Base> so that it reaches the script:
//   void update(double elapsed) override {
//       if (scriptHook("update", {elapsed})) return;
//       Base::update(elapsed);
//   }
// and the class registers it with b.extensible<ThatProxy, ctor args...>(defaults).
template <class Base> class ScriptProxy : public Base, public ScriptProxyBase {
  public:
    template <class... A>
    explicit ScriptProxy(Ref<ScriptOverrides> overrides, A&&... args)
        : Base(std::forward<A>(args)...), ScriptProxyBase(std::move(overrides)) {}

    Value getField(std::string_view name) override {
        if (overrides().hasScriptField(name)) return overrides().getScriptField(*this, name);
        return Base::getField(name);
    }
    void setField(std::string_view name, const Value& value) override {
        if (overrides().hasScriptField(name)) return overrides().setScriptField(*this, name, value);
        Base::setField(name, value);
    }
    bool hasField(std::string_view name) const override {
        return overrides().hasScriptField(name) || Base::hasField(name);
    }
    Value callMethod(std::string_view name, const Args& args) override {
        if (overrides().hasOverride(name)) return overrides().callOverride(*this, name, args);
        return Base::callMethod(name, args);
    }
    Object& object() noexcept override { return *this; }
    std::string toString() const override {
        auto* self = const_cast<ScriptProxy*>(this); // a script toString may touch its fields
        if (overrides().hasOverride("toString"))
            return overrides().callOverride(*self, "toString", {}).toString();
        return overrides().scriptClassName();
    }

  protected:
    std::optional<Value> scriptHook(std::string_view name, std::initializer_list<Value> args) {
        return runHook(*this, name, Args(args));
    }
};

} // namespace rt
