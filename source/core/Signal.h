#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"

// A list of callbacks taking one value, all called by trigger.
class Signal final : public rt::Object {
    RT_CLASS(Signal)
  public:
    // Connection order; the same function may appear more than once.
    rt::Ref<rt::Array> callbacks = rt::make<rt::Array>();

    void connect(const rt::Value& callback);
    // Removes the first connection equal to callback, if any.
    void disconnect(const rt::Value& callback);
    void reset();
    void trigger(const rt::Value& value);
};
