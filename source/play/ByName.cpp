/*
 * Resolves class, method and static names in the runtime registry at the moment of the call. A
 * failed lookup goes through logMissing and ends as null or as no action, so callers have to cope
 * with null.
 */
#include "source/play/ByName.h"

#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/Registry.h"

namespace {

// Per-frame callers reach missing names every frame; one line per name says enough.
void logMissing(const std::string& what) {
    if (rt::LogOnce::first(what + " is not available yet")) RT_LOG(what + " is not available yet; skipped");
}

const rt::StaticMember* staticOf(const std::string& className, const std::string& name) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    const rt::StaticMember* member = info ? info->findStatic(name) : nullptr;
    if (!member) logMissing(className + "." + name);
    return member;
}

} // namespace

rt::Value ByName::method(rt::Object& self, const std::string& name) {
    const rt::ClassInfo* info = self.classInfo();
    const rt::Member* member = info ? info->findMember(name) : nullptr;
    // The kind is checked so that a plain field of the same name is treated as missing rather than
    // handed out for a call.
    if (member && member->kind == rt::Member::Kind::Method) return self.getField(name);
    logMissing((info ? info->name : std::string("object")) + "." + name);
    return rt::Value();
}

rt::Value ByName::callMethod(rt::Object& self, const std::string& name, const rt::Args& args) {
    rt::Value callable = method(self, name);
    // Null can mean a missing method or a method that returned null; use method() to tell them
    // apart.
    return callable.isNull() ? rt::Value() : rt::callValue(callable, args);
}

rt::Ref<rt::Object> ByName::create(const std::string& className, const rt::Args& args) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    // A class registered without a constructor counts as missing too.
    if (info && info->construct) return info->createInstance(args);
    logMissing(className);
    return nullptr;
}

rt::Value ByName::getStatic(const std::string& className, const std::string& name) {
    const rt::StaticMember* member = staticOf(className, name);
    // A static that is found but has no getter reads as null without a log line.
    return member && member->get ? member->get() : rt::Value();
}

void ByName::setStatic(const std::string& className, const std::string& name, const rt::Value& value) {
    const rt::StaticMember* member = staticOf(className, name);
    if (member && member->set) member->set(value);
}
