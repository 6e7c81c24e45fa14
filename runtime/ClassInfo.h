#pragma once

#include "runtime/Accessor.h"
#include "runtime/Collectable.h"
#include "runtime/Function.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

class ScriptOverrides;

// One reflected member of a class. Fields and properties read and write; methods call.
struct Member {
    enum class Kind { Field, Property, Method };
    std::string name;
    Kind kind;
    Accessor<Value(Object&)> get;
    Accessor<void(Object&, const Value&)> set; // empty: read-only
    Accessor<Value(Object&, const Args&)> call;
};

// A static member: the same kinds, without a receiver.
struct StaticMember {
    std::string name;
    Member::Kind kind;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    std::function<Value(const Args&)> call;
};

// Registry entry of a compiled class: names, parent, constructor, members and statics in
// declaration order.
class ClassInfo {
  public:
    std::string name;     // short name, as scripts write it
    std::string fullName; // dotted package path
    const ClassInfo* parent = nullptr;
    std::function<Ref<Object>(const Args&)> construct; // empty: cannot be created by name
    std::vector<Member> members;
    std::vector<StaticMember> statics;
    // Set by extensible(): makes the compiled object for an instance of a script subclass.
    std::function<Ref<Object>(Ref<ScriptOverrides>, const Args&)> scriptProxy;

    // Instance member by name, searching parents; null when none.
    const Member* findMember(std::string_view memberName) const;
    // Static member of this class only; null when none.
    const StaticMember* findStatic(std::string_view memberName) const;
    // Every instance field and property name, parents first, in declaration order.
    std::vector<std::string> instanceFields() const;
    std::vector<std::string> staticFields() const;
    bool isSubclassOf(const ClassInfo* other) const;
    // Throws when the class has no constructor.
    Ref<Object> createInstance(const Args& args) const;

  private:
    mutable std::unordered_map<std::string, const Member*> memberCache_;
};

// The value that stands for a class in scripts (Type.resolveClass, a class name used as a value).
class ClassValue final : public Object {
  public:
    explicit ClassValue(const ClassInfo& info) : info(info) {}
    const ClassInfo& info;
    // As Haxe prints a class: Class<pack.Name>.
    std::string toString() const override {
        return "Class<" + (info.fullName.empty() ? info.name : info.fullName) + ">";
    }
    bool equals(const Object& other) const override;
    Value getField(std::string_view name) override;
    void setField(std::string_view name, const Value& value) override;
    bool hasField(std::string_view name) const override;
    Value callMethod(std::string_view name, const Args& args) override;
};

// The value of a bound method: equal to the same member bound to the same object.
class BoundMethod final : public Function, public Collectable {
  public:
    BoundMethod(Ref<Object> self, const Member& member) : self(std::move(self)), member(member) {}
    const Ref<Object> self;
    const Member& member;
    Value call(const Args& args) override { return member.call(*self, args); }
    bool equals(const Object& other) const override;
    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override { visit(self); }
};

// A static method read as a value: equal to the same static method read again.
class BoundStatic final : public Function {
  public:
    explicit BoundStatic(const StaticMember& member) : member(member) {}
    const StaticMember& member;
    Value call(const Args& args) override { return member.call(args); }
    bool equals(const Object& other) const override;
};

} // namespace rt
