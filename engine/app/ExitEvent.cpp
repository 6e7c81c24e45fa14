/*
 * Collects exit listeners, wrapping script functions as native ones, and runs them on dispatch so
 * that one throwing a std::exception does not stop the next.
 */
#include "engine/app/ExitEvent.h"

#include "runtime/Function.h"
#include "runtime/Log.h"

void ExitEvent::add(Listener listener) {
    // Calling an empty std::function throws, so none is stored.
    if (listener) listeners_.push_back(std::move(listener));
}

void ExitEvent::addFunction(rt::Value fn) {
    if (!fn.isFunction())
        throw rt::Error("ExitEvent.add: expected a function, got " + std::string(fn.typeName()));
    add([fn](int exitCode) { rt::callValue(fn, {rt::Value(exitCode)}); });
}

void ExitEvent::dispatch(int exitCode) {
    // Taken first: a listener may add another, and none may run twice.
    auto running = std::move(listeners_);
    // A moved-from vector has no promised contents; this makes it surely empty.
    listeners_.clear();
    for (auto& listener : running) {
        try {
            listener(exitCode);
        } catch (const std::exception& e) {
            RT_LOG(std::string("An exit listener failed: ") + e.what());
        }
    }
}

RT_REFLECT(ExitEvent, "ExitEvent", "lime.app.Event") {
    b.method("add", &ExitEvent::addFunction);
}
