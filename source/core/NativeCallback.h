#pragma once

#include "runtime/Function.h"
#include "runtime/Object.h"

#include <functional>

// C++ code handed to the engine where it takes a callable value: tween eases, timer callbacks.
inline rt::Value easeValue(const char* name, double (*ease)(double)) {
    return rt::Value(rt::makeFunction(
        name, [ease](const rt::Args& args) { return rt::Value(ease(args.size() ? args[0].asFloat() : 0)); }));
}

// Timers and tweens run from the engine's managers, which a state switch empties, so a callback
// that reaches into the play state never outlives it.
inline rt::Value callbackValue(const char* name, std::function<void()> body) {
    return rt::Value(rt::makeFunction(name, [body = std::move(body)](const rt::Args&) {
        body();
        return rt::Value();
    }));
}

// A callback into an object that may be gone when it fires: it holds the object weakly and does
// nothing once the object is destroyed.
template <class T, class F> rt::Value weakCallback(T& object, const char* name, F body) {
    rt::Weak<T> self(&object);
    return callbackValue(name, [self, body] {
        if (T* o = self.get(); o && !o->isDestroyed()) body(*o);
    });
}
