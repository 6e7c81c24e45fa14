#pragma once

#include "runtime/Collectable.h"
#include "runtime/Function.h"

#include <string>
#include <vector>

namespace rt {

class EnumValue;

// Registry entry of an enumeration whose constructors may carry arguments
// (KeyboardScheme.Solo(false), Device.Gamepad(0)).
class EnumInfo {
  public:
    struct Constructor {
        std::string name;
        size_t arity;
    };
    std::string name;
    std::string fullName;
    std::vector<Constructor> constructors;

    int64_t indexOf(std::string_view ctorName) const;
    // Builds a value; throws when the name is unknown or the argument count differs.
    Ref<EnumValue> create(std::string_view ctorName, const Args& args) const;
    Ref<EnumValue> create(size_t index, const Args& args) const;
};

class EnumValue final : public Object, public Collectable {
  public:
    EnumValue(const EnumInfo& info, size_t index, std::vector<Value> args)
        : info(info), index(index), args(std::move(args)) {}
    const EnumInfo& info;
    const size_t index;
    const std::vector<Value> args;

    const std::string& constructorName() const { return info.constructors[index].name; }
    std::string toString() const override;
    // Same enum, same constructor, equal arguments.
    bool equals(const Object& other) const override;

    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override {
        for (const Value& v : args)
            visit(v);
    }
};

// The value that stands for an enumeration in scripts: constructors without arguments read as
// values, the others as functions.
class EnumType final : public Object {
  public:
    explicit EnumType(const EnumInfo& info) : info(info) {}
    const EnumInfo& info;
    std::string toString() const override {
        return "Enum<" + (info.fullName.empty() ? info.name : info.fullName) + ">";
    }
    bool equals(const Object& other) const override;
    Value getField(std::string_view name) override;
    bool hasField(std::string_view name) const override;
    Value callMethod(std::string_view name, const Args& args) override;
};

} // namespace rt

namespace rt {
// Defines and registers an enumeration; keep the result in a static.
const EnumInfo& defineEnum(std::string name, std::string fullName, std::vector<EnumInfo::Constructor> ctors);
} // namespace rt
