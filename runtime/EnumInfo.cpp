/*
 * Creates, prints and compares enum values, and exposes an enum's constructors to scripts. Names
 * resolve to an index through indexOf, and both forms of create end in the one that takes an
 * index, where the argument count is checked. Equality compares the address of the EnumInfo, so
 * equal names in two definitions do not make their values equal.
 */
#include "runtime/EnumInfo.h"

#include "runtime/Error.h"
#include "runtime/Registry.h"

namespace rt {

int64_t EnumInfo::indexOf(std::string_view ctorName) const {
    for (size_t i = 0; i < constructors.size(); ++i)
        if (constructors[i].name == ctorName) return int64_t(i);
    return -1;
}

Ref<EnumValue> EnumInfo::create(std::string_view ctorName, const Args& args) const {
    int64_t i = indexOf(ctorName);
    if (i < 0) throw Error("Enum " + name + " has no constructor " + std::string(ctorName));
    // The cast to size_t selects the overload that takes an index.
    return create(size_t(i), args);
}

Ref<EnumValue> EnumInfo::create(size_t index, const Args& args) const {
    if (index >= constructors.size()) throw Error("Enum " + name + " has no constructor #" + std::to_string(index));
    const Constructor& c = constructors[index];
    if (args.size() != c.arity)
        throw Error(name + "." + c.name + " takes " + std::to_string(c.arity) + " arguments, got " +
                    std::to_string(args.size()));
    return make<EnumValue>(*this, index, args.toVector());
}

std::string EnumValue::toString() const {
    std::string out = constructorName();
    if (args.empty()) return out;
    out += "(";
    // Commas go before all but the first argument, without spaces: arguments 1 and 2 print as
    // (1,2).
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + args[i].toString();
    return out + ")";
}

bool EnumValue::equals(const Object& other) const {
    auto* e = dynamic_cast<const EnumValue*>(&other);
    // Comparing the sizes first keeps the loop below within both argument lists.
    if (!e || &e->info != &info || e->index != index || e->args.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (!args[i].equals(e->args[i])) return false;
    return true;
}

bool EnumType::equals(const Object& other) const {
    auto* e = dynamic_cast<const EnumType*>(&other);
    return e && &e->info == &info;
}

Value EnumType::getField(std::string_view name) {
    int64_t i = info.indexOf(name);
    if (i < 0) return Value();
    const auto& c = info.constructors[size_t(i)];
    if (c.arity == 0) return Value(info.create(size_t(i), Args()));
    // Captures the EnumInfo rather than this, so the function still works after the EnumType is
    // gone.
    const EnumInfo* e = &info;
    return Value(makeFunction(info.name + "." + c.name, [e, i](const Args& a) { return Value(e->create(size_t(i), a)); }));
}

bool EnumType::hasField(std::string_view name) const { return info.indexOf(name) >= 0; }

Value EnumType::callMethod(std::string_view name, const Args& args) { return Value(info.create(name, args)); }

const EnumInfo& defineEnum(std::string name, std::string fullName, std::vector<EnumInfo::Constructor> ctors) {
    // Values and types keep references to this entry, so it is not freed here.
    auto* info = new EnumInfo{std::move(name), std::move(fullName), std::move(ctors)};
    Registry::addEnum(info);
    return *info;
}

} // namespace rt
