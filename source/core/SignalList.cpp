#include "source/core/SignalList.h"

#include "runtime/Error.h"
#include "runtime/Function.h"

namespace {

rt::Array& listOf(const rt::Ref<rt::Array>& callbacks) {
    if (!callbacks) throw rt::Error("Signal: callbacks is null");
    return *callbacks;
}

} // namespace

void SignalList::connect(const rt::Ref<rt::Array>& callbacks, const rt::Value& callback) {
    listOf(callbacks).push(callback);
}

void SignalList::disconnect(const rt::Ref<rt::Array>& callbacks, const rt::Value& callback) {
    auto& items = listOf(callbacks).items();
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->equals(callback)) {
            items.erase(it);
            return;
        }
}

void SignalList::trigger(rt::Ref<rt::Array> callbacks, const rt::Args& values) {
    auto& list = listOf(callbacks); // held by the parameter even if the signal drops it
    for (size_t i = 0; i < list.size(); ++i) {
        rt::Value callback = list.at(int64_t(i)); // a copy: the call may change the list
        rt::callValue(callback, values);
    }
}
