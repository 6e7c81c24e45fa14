/*
 * Routes generic object access on a script instance to its ScriptState, trying a script method
 * before a field for calls and text.
 */
#include "script/ScriptInstance.h"

#include "runtime/Error.h"

namespace script {

std::string ScriptInstance::toString() const {
    if (const auto* m = state->cls->findMethod("toString")) return state->callScriptMethod(*m, {}).toString();
    return state->cls->name();
}

rt::Value ScriptInstance::getField(std::string_view name) {
    return state->getScriptField(*this, name);
}

// A name that is neither field nor method is rejected here; a method name passes on to
// setScriptField, which refuses it with its own message.
void ScriptInstance::setField(std::string_view name, const rt::Value& value) {
    if (state->cls->fieldSlot(name) < 0 && !state->cls->findMethod(name))
        throw rt::Error(state->cls->name() + " has no field " + std::string(name));
    state->setScriptField(*this, name, value);
}

bool ScriptInstance::hasField(std::string_view name) const {
    return state->hasScriptField(name);
}

rt::Value ScriptInstance::callMethod(std::string_view name, const rt::Args& args) {
    if (const auto* m = state->cls->findMethod(name)) return state->callScriptMethod(*m, args);
    int slot = state->cls->fieldSlot(name);
    // A field holding a function can be called like a method; a property's getter runs first to
    // supply that function.
    if (slot >= 0) return rt::callValue(state->readField(slot, nullptr), args);
    throw rt::Error(state->cls->name() + " has no method " + std::string(name));
}

} // namespace script
