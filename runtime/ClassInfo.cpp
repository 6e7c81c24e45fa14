/*
 * Resolves class members by name and lets a class, a bound method or a static method act as a
 * script value. Instance lookups climb the parent chain and are cached per class, while static
 * lookups stay within the class; ClassValue's member operations all start from findStatic. Lookups
 * hand out pointers into members and statics, so both vectors must be complete before the first
 * one.
 */
#include "runtime/ClassInfo.h"

#include "runtime/Error.h"

namespace rt {

const Member* ClassInfo::findMember(std::string_view memberName) const {
    std::string key(memberName);
    auto it = memberCache_.find(key);
    if (it != memberCache_.end()) return it->second;
    const Member* found = nullptr;
    // The nearest class wins, so a subclass member hides a parent's member of the same name.
    for (const ClassInfo* c = this; c && !found; c = c->parent)
        for (auto& m : c->members)
            if (m.name == memberName) {
                found = &m;
                break;
            }
    // A miss is stored as null too, so a member added after a failed lookup would stay invisible.
    memberCache_.emplace(std::move(key), found);
    return found;
}

const StaticMember* ClassInfo::findStatic(std::string_view memberName) const {
    for (auto& s : statics)
        if (s.name == memberName) return &s;
    return nullptr;
}

std::vector<std::string> ClassInfo::instanceFields() const {
    std::vector<std::string> out = parent ? parent->instanceFields() : std::vector<std::string>();
    for (auto& m : members)
        if (m.kind != Member::Kind::Method || m.name.rfind("get_", 0) != 0) out.push_back(m.name);
    return out;
}

std::vector<std::string> ClassInfo::staticFields() const {
    std::vector<std::string> out;
    for (auto& s : statics) out.push_back(s.name);
    return out;
}

bool ClassInfo::isSubclassOf(const ClassInfo* other) const {
    // Starts at this class, so a class counts as a subclass of itself; a null argument gives
    // false.
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == other) return true;
    return false;
}

Ref<Object> ClassInfo::createInstance(const Args& args) const {
    if (!construct) throw Error("Class " + name + " cannot be created by name");
    return construct(args);
}

bool ClassValue::equals(const Object& other) const {
    auto* c = dynamic_cast<const ClassValue*>(&other);
    return c && &c->info == &info;
}

Value ClassValue::getField(std::string_view name) {
    const StaticMember* s = info.findStatic(name);
    // An unknown name reads as null here, while writing or calling it throws.
    if (!s) return Value();
    if (s->kind == Member::Kind::Method) return Value(make<BoundStatic>(*s));
    return s->get();
}

void ClassValue::setField(std::string_view name, const Value& value) {
    const StaticMember* s = info.findStatic(name);
    if (!s) throw Error(info.name + " has no static field " + std::string(name));
    if (!s->set) throw Error("Cannot write " + info.name + "." + std::string(name));
    s->set(value);
}

bool ClassValue::hasField(std::string_view name) const { return info.findStatic(name) != nullptr; }

Value ClassValue::callMethod(std::string_view name, const Args& args) {
    const StaticMember* s = info.findStatic(name);
    if (!s) throw Error(info.name + " has no static method " + std::string(name));
    if (s->kind == Member::Kind::Method) return s->call(args);
    // A static field or property may hold a function: read it first, then call the result, which
    // throws if it is not callable.
    return callValue(s->get(), args);
}

bool BoundMethod::equals(const Object& other) const {
    auto* b = dynamic_cast<const BoundMethod*>(&other);
    return b && b->self == self && &b->member == &member;
}

bool BoundStatic::equals(const Object& other) const {
    auto* b = dynamic_cast<const BoundStatic*>(&other);
    return b && &b->member == &member;
}

} // namespace rt
