/*
 * Forwards connect, disconnect and trigger to SignalList over this object's own callbacks array,
 * and registers the class for use by name.
 */
#include "source/core/Signal.h"

#include "source/core/SignalList.h"

void Signal::connect(const rt::Value& callback) {
    SignalList::connect(callbacks, callback);
}
void Signal::disconnect(const rt::Value& callback) {
    SignalList::disconnect(callbacks, callback);
}
void Signal::reset() {
    // A new array, not a clear: a trigger still walking the old one finishes it undisturbed.
    callbacks = rt::make<rt::Array>();
}
void Signal::trigger(const rt::Value& value) {
    SignalList::trigger(callbacks, {value});
}

RT_REFLECT(Signal, "Signal", "Signal") {
    b.ctor<>()
        .field("callbacks", &Signal::callbacks)
        .method("connect", &Signal::connect)
        .method("disconnect", &Signal::disconnect)
        .method("reset", &Signal::reset)
        .method("trigger", &Signal::trigger);
}
