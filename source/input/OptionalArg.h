#pragma once

#include "runtime/Convert.h"

#include <optional>

// Optional parameters of bound methods: a null argument reads as absent.
namespace rt {
template <class T> struct Convert<std::optional<T>> {
    static std::optional<T> from(const Value& v) {
        if (v.isNull()) return std::nullopt;
        return Convert<T>::from(v);
    }
    static Value to(const std::optional<T>& o) { return o ? Convert<T>::to(*o) : Value(); }
};
} // namespace rt
