#pragma once

#include "runtime/Function.h"
#include "runtime/Object.h"

// A callback value (for timers and tweens) into an object that may be gone when it fires: it holds
// the object weakly and does nothing once the object is destroyed.
template <class T, class F> rt::Value weakCallback(T& object, const char* name, F body) {
    rt::Weak<T> self(&object);
    return rt::Value(rt::makeFunction(name, [self, body](const rt::Args&) {
        if (T* o = self.get(); o && !o->isDestroyed()) body(*o);
        return rt::Value();
    }));
}
