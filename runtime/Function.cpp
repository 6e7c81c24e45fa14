#include "runtime/Function.h"

#include "runtime/Error.h"

namespace rt {

Ref<Function> makeFunction(std::string name, NativeFunction::Body body) {
    return make<NativeFunction>(std::move(name), std::move(body));
}

Value callValue(const Value& fn, const Args& args) {
    auto* f = fn.asFunction();
    if (!f) throw Error(std::string("Cannot call a value of type ") + fn.typeName());
    Ref<Function> keep(f); // the call may drop the last other reference
    return f->call(args);
}

} // namespace rt
