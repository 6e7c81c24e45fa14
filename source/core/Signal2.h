#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"

// A list of callbacks taking two values, all called by trigger.
class Signal2 final : public rt::Object {
    RT_CLASS(Signal2)
  public:
    rt::Ref<rt::Array> callbacks = rt::make<rt::Array>();

    void trigger(const rt::Value& first, const rt::Value& second);
    void connect(const rt::Value& callback);
    void disconnect(const rt::Value& callback);
    void reset();
};
