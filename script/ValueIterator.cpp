/*
 * Lets scripts use the iterator's two methods by name, either called directly or taken as function
 * values.
 */
#include "script/ValueIterator.h"

#include "runtime/Error.h"
#include "runtime/Function.h"

namespace script {

rt::Value ValueIterator::getField(std::string_view name) {
    if (!hasField(name)) return rt::Value();
    rt::Ref<ValueIterator> self(this);
    std::string n(name);
    // The function holds the iterator and its own copy of the name, since the view may not outlive
    // this call. Functions taken from one iterator share its position.
    return rt::Value(rt::makeFunction(n, [self, n](const rt::Args& a) { return self->callMethod(n, a); }));
}

rt::Value ValueIterator::callMethod(std::string_view name, const rt::Args&) {
    if (name == "hasNext") return rt::Value(hasNext());
    if (name == "next") return next();
    throw rt::Error("Iterator has no method " + std::string(name));
}

} // namespace script
