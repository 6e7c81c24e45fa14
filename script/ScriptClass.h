#pragma once

#include "script/Ast.h"

#include "runtime/ClassInfo.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace script {

// A class declared by a script module. Its value in scripts reads and writes its statics, calls its
// static functions and makes instances with `new`. The superclass is found when the class is first
// instantiated, so modules may come in any order.
class ScriptClass final : public rt::Object, public rt::Collectable {
  public:
    ScriptClass(std::shared_ptr<const Program> program, const ClassDecl& decl, Interp& home);

    struct Method {
        const FunctionProto* proto;
        ScriptClass* owner;
    };

    const std::string& name() const noexcept { return decl_.name; }
    const ClassDecl& decl() const noexcept { return decl_; }
    const Program& program() const noexcept { return *program_; }
    const std::shared_ptr<const Program>& programPtr() const noexcept { return program_; }
    // The interpreter that registered the class; its variables serve the class's code.
    Interp* home() const;

    void link();
    ScriptClass* superScript() const noexcept { return superScript_.get(); }
    // The nearest compiled ancestor, or null.
    const rt::ClassInfo* compiledBase() const noexcept { return compiledBase_; }
    bool isSubclassOf(const ScriptClass* other) const;

    // Instance members, own or inherited (after link).
    const Method* findMethod(std::string_view name) const;
    int fieldSlot(std::string_view name) const;
    const FieldDecl& fieldAt(int slot) const { return *fields_[size_t(slot)]; }
    int fieldCount() const noexcept { return int(fields_.size()); }

    // Statics of this class or a script ancestor.
    ScriptClass* staticOwner(std::string_view name);
    rt::Value getStatic(std::string_view name);
    void setStatic(std::string_view name, rt::Value value);
    bool hasOwnStatic(std::string_view name) const;
    void initStatics(Interp& in);

    rt::Ref<rt::Object> instantiate(Interp& in, const rt::Args& args);
    // Field initialisers and constructor of this level of the hierarchy, for `new` and super(...).
    void construct(Interp& in, ScriptState& state, const rt::Value* args, size_t count);
    void constructBase(Interp& in, ScriptState& state, const rt::Value* args, size_t count);

    std::string toString() const override { return "Class<" + decl_.fullName + ">"; }
    rt::Value getField(std::string_view name) override;
    void setField(std::string_view name, const rt::Value& value) override;
    bool hasField(std::string_view name) const override;
    rt::Value callMethod(std::string_view name, const rt::Args& args) override;

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override;
    // Statics keep their names, as null.
    void clearRefs() override;

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    template <class V> using NameMap = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    std::shared_ptr<const Program> program_;
    const ClassDecl& decl_;
    rt::Weak<Interp> home_;
    bool linked_ = false;
    bool linking_ = false;
    rt::Ref<ScriptClass> superScript_;
    const rt::ClassInfo* compiledBase_ = nullptr;
    NameMap<Method> methods_;
    NameMap<int> fieldIndex_;
    std::vector<const FieldDecl*> fields_;
    NameMap<rt::Value> statics_;
    NameMap<const FunctionProto*> staticMethods_;
};

} // namespace script
