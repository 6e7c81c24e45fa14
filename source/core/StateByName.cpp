/*
 * Turns a registered class name into a state in three layers: make looks up and instantiates, find
 * adds the log line, switchTo passes the result to FlxG. A null reference means failure at each
 * layer.
 */
#include "source/core/StateByName.h"

#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"

bool StateByName::isStateClass(const rt::ClassInfo* info) {
    // The null test comes first, as an unknown name arrives here as a null info; without construct
    // there is nothing to instantiate with.
    return info && info->construct && info->isSubclassOf(&rt::classOf<FlxState>());
}

rt::Ref<FlxState> StateByName::make(const std::string& className, const std::vector<rt::Value>& args) {
    const rt::ClassInfo* info = rt::Registry::findClass(className);
    // Checked before making one: a class that is not a state is never instantiated.
    if (!isStateClass(info)) return nullptr;
    auto made = info->createInstance(args);
    return rt::Ref<FlxState>(dynamic_cast<FlxState*>(made.get()));
}

rt::Ref<FlxState> StateByName::find(const std::string& screen, const std::string& className,
                                    const std::vector<rt::Value>& args) {
    auto state = make(className, args);
    if (!state) RT_LOG(screen + ": no " + className + " to switch to; staying here");
    return state;
}

bool StateByName::switchTo(const std::string& screen, const std::string& className) {
    auto state = find(screen, className);
    if (state) FlxG::switchState(state);
    return bool(state);
}
