#pragma once

#include "script/Interp.h"

namespace script {

// The variable table of an interpreter as scripts see it (`interp.variables`); it keeps the
// interpreter alive, since the table lives inside it.
class InterpVariables : public rt::Object, public rt::Collectable {
    RT_CLASS(InterpVariables)
  public:
    explicit InterpVariables(rt::Ref<Interp> owner) : owner_(std::move(owner)) {}

    void set(const std::string& name, const rt::Value& value) { owner_->variables.set(name, value); }
    rt::Value get(const std::string& name) const { return owner_->variables.get(name); }
    bool exists(const std::string& name) const { return owner_->variables.exists(name); }
    bool remove(const std::string& name) { return owner_->variables.remove(name); }
    std::vector<std::string> keys() const { return owner_->variables.keys(); }

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override { visit(owner_); }

  private:
    rt::Ref<Interp> owner_;
};

} // namespace script
