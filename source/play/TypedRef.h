#pragma once

#include "runtime/Convert.h"

// An object field of a declared class that a by-name write of any other value leaves empty, as
// scripts expect of the game's objects, instead of failing the script.
template <class T> class TypedRef : public rt::Ref<T> {
  public:
    using rt::Ref<T>::Ref;
    TypedRef() = default;
    TypedRef(rt::Ref<T> r) : rt::Ref<T>(std::move(r)) {}
};

namespace rt {
template <class T> struct Convert<TypedRef<T>> {
    static TypedRef<T> from(const Value& v) { return TypedRef<T>(dynamic_cast<T*>(v.asObject())); }
    static Value to(const TypedRef<T>& r) { return Value(r); }
};
} // namespace rt
