/*
 * The two-value signal: both values travel to SignalList as one argument list, so a callback gets
 * first, then second.
 */
#include "source/core/Signal2.h"

#include "source/core/SignalList.h"

void Signal2::trigger(const rt::Value& first, const rt::Value& second) {
    SignalList::trigger(callbacks, {first, second});
}
void Signal2::connect(const rt::Value& callback) {
    SignalList::connect(callbacks, callback);
}
void Signal2::disconnect(const rt::Value& callback) {
    SignalList::disconnect(callbacks, callback);
}
void Signal2::reset() {
    // Replaces the array instead of emptying it, since a running trigger holds the old one and
    // still has entries to call.
    callbacks = rt::make<rt::Array>();
}

RT_REFLECT(Signal2, "Signal2", "Signal2") {
    b.ctor<>()
        .field("callbacks", &Signal2::callbacks)
        .method("trigger", &Signal2::trigger)
        .method("connect", &Signal2::connect)
        .method("disconnect", &Signal2::disconnect)
        .method("reset", &Signal2::reset);
}
