/*
 * Makes objects and reads or writes statics through the runtime's class registry, so callers need
 * a class's name and not its header. Each call looks the class up afresh, so one registered later
 * is found from then on; who names the caller in the log lines.
 */
#include "source/menus/ObjectByName.h"

#include "runtime/Log.h"
#include "runtime/Registry.h"

rt::Value ObjectByName::make(const std::string& who, const std::string& className,
                             const std::vector<rt::Value>& args) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    // A class can be registered without a way to construct it; that counts as missing here.
    if (!info || !info->construct) {
        RT_LOG(who + ": no " + className + " to make");
        return rt::Value();
    }
    return rt::Value(info->createInstance(args));
}

namespace {
const rt::StaticMember* staticOf(const std::string& who, const std::string& className,
                                 const std::string& field) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    const rt::StaticMember* member = info ? info->findStatic(field) : nullptr;
    if (!member) RT_LOG(who + ": no " + className + "." + field);
    return member;
}
} // namespace

rt::Value ObjectByName::getStatic(const std::string& who, const std::string& className,
                                  const std::string& field) {
    const rt::StaticMember* member = staticOf(who, className, field);
    // A member found but without a getter gives null with no log line.
    return member && member->get ? member->get() : rt::Value();
}

bool ObjectByName::setStatic(const std::string& who, const std::string& className, const std::string& field,
                             const rt::Value& value) {
    const rt::StaticMember* member = staticOf(who, className, field);
    // A member without a setter also gives false, though only a missing one is logged.
    if (!member || !member->set) return false;
    member->set(value);
    return true;
}
