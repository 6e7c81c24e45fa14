/*
 * Checks values before they enter a typed list. Each check runs before the list is changed, so a
 * refused value throws and leaves the contents as they were.
 */
#include "runtime/Array.h"

#include "runtime/ClassInfo.h"
#include "runtime/Error.h"

namespace rt {

namespace {
// The class name of an engine object, else the kind of value.
std::string describeValue(const Value& v) {
    const ClassInfo* info = v.isObject() ? v.asObject()->classInfo() : nullptr;
    return std::string("a value of type ") + (info ? info->name : v.typeName());
}
} // namespace

void Array::set(int64_t i, Value v) {
    // A negative index is ignored without a type check or an error.
    if (i < 0) return;
    checkElement(v);
    // Writing index 5 of a 3-element list leaves 3 and 4 null, so a type that refuses null rejects
    // the write; index 3 leaves no gap.
    if (size_t(i) > items_.size()) checkElement(Value()); // the gap fills with nulls
    if (size_t(i) >= items_.size()) items_.resize(size_t(i) + 1);
    items_[size_t(i)] = std::move(v);
}

void Array::resize(size_t n) {
    if (n > items_.size()) checkElement(Value());
    items_.resize(n);
}

void Array::setElementType(const ElementType& type) {
    for (auto& item : items_)
        if (!type.accepts(item))
            throw Error("A list of " + type.name() + " cannot hold " + describeValue(item));
    // Only the address is kept, so the ElementType must outlive the list.
    elementType_ = &type;
}

void Array::rejectElement(const Value& v) const {
    throw Error("A list of " + elementType_->name() + " cannot hold " + describeValue(v));
}

std::string Array::toString() const {
    std::string out = "[";
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ",";
        out += items_[i].toString();
    }
    return out + "]";
}

} // namespace rt
