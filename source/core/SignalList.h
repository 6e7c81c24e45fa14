#pragma once

#include "runtime/Array.h"

// The connection rules both signal kinds share.
class SignalList {
  public:
    static void connect(const rt::Ref<rt::Array>& callbacks, const rt::Value& callback);
    static void disconnect(const rt::Ref<rt::Array>& callbacks, const rt::Value& callback);
    // Calls every entry of the list as it stands when the trigger starts; the length is read
    // again before each call, so callbacks connected meanwhile run in the same trigger, and a
    // reset does not stop it.
    static void trigger(rt::Ref<rt::Array> callbacks, const rt::Args& values);
};
