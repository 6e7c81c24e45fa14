#include "runtime/ScriptProxy.h"

#include "runtime/Error.h"

namespace rt {

Value ScriptProxyBase::callBase(Object& self, std::string_view name, const Args& args) {
    const ClassInfo* info = self.classInfo();
    const Member* m = info ? info->findMember(name) : nullptr;
    if (!m) throw Error((info ? info->name : std::string("object")) + " has no method " + std::string(name));
    if (m->kind != Member::Kind::Method) return callValue(m->get(self), args);
    // Only a hook of this name skips the script; the flag is restored however the call ends.
    struct Restore {
        std::string_view& slot;
        std::string_view saved;
        ~Restore() { slot = saved; }
    } restore{skip_, skip_};
    skip_ = name;
    return m->call(self, args);
}

std::optional<Value> ScriptProxyBase::runHook(Object& self, std::string_view name, const Args& args) {
    if (!skip_.empty() && skip_ == name) {
        skip_ = {};
        return std::nullopt;
    }
    if (!overrides_->hasOverride(name)) return std::nullopt;
    Ref<Object> keep(&self); // the override may drop the last other reference
    return overrides_->callOverride(self, name, args);
}

} // namespace rt
