/*
 * Translates between script Values and the C++ types of bound members, picking a Convert
 * specialisation at compile time. fromValue and toValue strip const and references first, so a
 * const std::string& parameter uses the std::string conversion. Ref and vector conversions
 * delegate to the converter of the type they hold, so they nest. The primary template is only
 * declared, so an unsupported type fails to compile.
 */
#pragma once

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/ListOf.h"

#include <string>
#include <type_traits>
#include <vector>

namespace rt {

// Conversions between Value and the C++ types that bound members use.
template <class T, class = void> struct Convert;

template <> struct Convert<Value> {
    static Value from(const Value& v) { return v; }
    static Value to(const Value& v) { return v; }
};
template <> struct Convert<bool> {
    static bool from(const Value& v) { return v.truthy(); }
    static Value to(bool b) { return Value(b); }
};
template <class T> struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T from(const Value& v) { return static_cast<T>(v.asInt()); }
    static Value to(T i) {
        // uint32_t has four bytes but can exceed int32_t: 3000000000 would turn into -1294967296
        // in the other branch, so it takes the 64-bit route.
        if constexpr (sizeof(T) > 4 || std::is_same_v<T, uint32_t>)
            return Value::fromInt64(int64_t(i));
        else
            return Value(int32_t(i));
    }
};
template <class T> struct Convert<T, std::enable_if_t<std::is_enum_v<T>>> {
    static T from(const Value& v) { return static_cast<T>(v.asInt()); }
    static Value to(T e) { return Value(int32_t(e)); }
};
template <class T> struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // Anything that is not a number reads as 0 instead of throwing.
    static T from(const Value& v) { return v.isNumber() ? static_cast<T>(v.asFloat()) : T(0); }
    static Value to(T d) { return Value(double(d)); }
};
template <> struct Convert<std::string> {
    static std::string from(const Value& v) { return v.isNull() ? std::string() : v.toString(); }
    static Value to(const std::string& s) { return Value(s); }
};
template <class T> struct Convert<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static T* from(const Value& v) {
        if (v.isNull()) return nullptr;
        if constexpr (std::is_same_v<T, Object>)
            return v.asObject();
        else {
            // A wrong class throws rather than giving null, so a null result for a derived T means
            // the script passed null.
            auto* p = dynamic_cast<T*>(v.asObject());
            if (!p) throw Error(std::string("Expected an object of a different class, got ") + v.typeName());
            return p;
        }
    }
    static Value to(T* p) { return Value(static_cast<Object*>(p)); }
};
template <class T> struct Convert<Ref<T>> {
    // Shares the pointer conversion, so null gives an empty Ref and a wrong class throws.
    static Ref<T> from(const Value& v) { return Ref<T>(Convert<T*>::from(v)); }
    static Value to(const Ref<T>& r) { return Value(r); }
};
// A list an engine object keeps: scripts get the list itself, and assigning an Array shares it.
template <class T, bool H> struct Convert<ListOf<T, H>> {
    static ListOf<T, H> from(const Value& v) { return ListOf<T, H>::adopt(v); }
    static Value to(const ListOf<T, H>& list) { return Value(&list.array()); }
};
// Arguments and results: a fresh list each way.
template <> struct Convert<std::vector<Value>> {
    static std::vector<Value> from(const Value& v) {
        auto* a = v.asArray();
        // A value that is not an array gives an empty list, not an error.
        return a ? a->items() : std::vector<Value>();
    }
    static Value to(const std::vector<Value>& v) { return Value(make<Array>(v)); }
};
// Converts item by item. An item whose own conversion throws, such as an object of the wrong
// class, abandons the whole list.
template <class T> struct Convert<std::vector<T>> {
    static std::vector<T> from(const Value& v) {
        std::vector<T> out;
        if (auto* a = v.asArray())
            for (auto& item : a->items())
                out.push_back(Convert<T>::from(item));
        return out;
    }
    static Value to(const std::vector<T>& v) {
        auto a = make<Array>();
        for (auto& item : v)
            a->push(Convert<T>::to(item));
        return Value(a);
    }
};

template <class T> inline constexpr bool isStdVector = false;
template <class T, class A> inline constexpr bool isStdVector<std::vector<T, A>> = true;

template <class T> using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

template <class T> Bare<T> fromValue(const Value& v) {
    return Convert<Bare<T>>::from(v);
}
template <class T> Value toValue(T&& x) {
    return Convert<Bare<T>>::to(std::forward<T>(x));
}

} // namespace rt
