#pragma once

#include "runtime/Args.h"

#include <functional>
#include <string>

namespace rt {

// A callable value: native code, a bound method, or (from the interpreter) a script closure.
// Equality is identity, except that a bound method equals the same method bound to the same object.
class Function : public Object {
  public:
    virtual Value call(const Args& args) = 0;
    std::string toString() const override { return "<function>"; }

    Value operator()(std::initializer_list<Value> args) { return call(Args(args)); }
};

class NativeFunction final : public Function {
  public:
    using Body = std::function<Value(const Args&)>;
    NativeFunction(std::string name, Body body) : name_(std::move(name)), body_(std::move(body)) {}
    Value call(const Args& args) override { return body_(args); }
    const std::string& name() const noexcept { return name_; }

  private:
    std::string name_;
    Body body_;
};

Ref<Function> makeFunction(std::string name, NativeFunction::Body body);

// Calls a function value; throws a clear error when the value is not callable.
Value callValue(const Value& fn, const Args& args);

} // namespace rt
