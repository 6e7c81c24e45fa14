#pragma once

#include "runtime/Object.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace rt {

class Array;
class Record;
class Function;
class StringMap;
class IntMap;
class ObjectMap;
class ClassInfo;
class ClassValue;
class EnumValue;

// How deep printing and comparing go into nested values before they stop with an error.
constexpr int kMaxValueNesting = 1000;

// Immutable shared text.
class StringObj final : public Object {
  public:
    explicit StringObj(std::string s) : text(std::move(s)) {}
    std::string toString() const override { return text; }
    bool equals(const Object& other) const override;
    bool isText() const noexcept override { return true; }
    const std::string text;
};

// The dynamic value: null, Bool, Int (32-bit), Float (64-bit), String, or an object reference.
class Value {
  public:
    enum class Kind : uint8_t { Null, Bool, Int, Float, String, Object };

    Value() noexcept : kind_(Kind::Null) { u_.obj = nullptr; }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool b) noexcept : kind_(Kind::Bool) { u_.b = b; }
    Value(int32_t i) noexcept : kind_(Kind::Int) { u_.i = i; }
    Value(double d) noexcept : kind_(Kind::Float) { u_.d = d; }
    Value(const char* s);
    Value(std::string_view s);
    Value(const std::string& s);
    Value(std::string&& s);
    Value(Object* o) noexcept;
    template <class T> Value(const Ref<T>& r) noexcept : Value(static_cast<Object*>(r.get())) {}
    // Other integer and float types narrow explicitly to avoid surprising overloads.
    static Value fromInt64(int64_t v);

    Value(const Value& o) noexcept : kind_(o.kind_), u_(o.u_) {
        if (holdsObject()) u_.obj->retain();
    }
    Value(Value&& o) noexcept : kind_(o.kind_), u_(o.u_) { o.kind_ = Kind::Null; }
    Value& operator=(const Value& o) noexcept {
        Value tmp(o);
        swap(tmp);
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        Value tmp(std::move(o));
        swap(tmp);
        return *this;
    }
    ~Value() {
        if (holdsObject()) u_.obj->release();
    }
    void swap(Value& o) noexcept {
        std::swap(kind_, o.kind_);
        std::swap(u_, o.u_);
    }

    Kind kind() const noexcept { return kind_; }
    bool isNull() const noexcept { return kind_ == Kind::Null; }
    bool isBool() const noexcept { return kind_ == Kind::Bool; }
    bool isInt() const noexcept { return kind_ == Kind::Int; }
    bool isFloat() const noexcept { return kind_ == Kind::Float; }
    bool isNumber() const noexcept { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isString() const noexcept { return kind_ == Kind::String; }
    bool isObject() const noexcept { return kind_ == Kind::Object; }
    bool isArray() const;
    bool isRecord() const;
    bool isFunction() const;

    bool asBool() const noexcept { return kind_ == Kind::Bool && u_.b; }
    // Int as is, Float by the 32-bit truncation rule, anything else 0.
    int32_t asInt() const noexcept { return kind_ == Kind::Int ? u_.i : floatAsInt(); }
    // Int or Float, anything else NaN. Inline: the interpreter's arithmetic runs through it.
    double asFloat() const noexcept {
        return kind_ == Kind::Int     ? double(u_.i)
               : kind_ == Kind::Float ? u_.d
                                      : std::numeric_limits<double>::quiet_NaN();
    }
    // The payload of a value known to be an Int or a Float.
    int32_t intValue() const noexcept { return u_.i; }
    double floatValue() const noexcept { return u_.d; }
    const std::string& asString() const; // empty for a non-string
    Object* asObject() const noexcept { return holdsObject() ? u_.obj : nullptr; }
    Array* asArray() const;
    Record* asRecord() const;
    Function* asFunction() const;
    StringMap* asStringMap() const;
    IntMap* asIntMap() const;
    ObjectMap* asObjectMap() const;
    EnumValue* asEnum() const;
    ClassValue* asClass() const;
    template <class T> T* as() const { return dynamic_cast<T*>(asObject()); }

    // Truthiness for conditions: only true is true (null and false are false).
    bool truthy() const noexcept { return kind_ == Kind::Bool && u_.b; }

    // Std.string text: numbers per the project's number rules.
    std::string toString() const;
    // == semantics: Int and Float compare as numbers, strings by text, objects by identity
    // (or by their own equals for functions and enums).
    bool equals(const Value& o) const;
    bool operator==(const Value& o) const { return equals(o); }

    // Field access on records and objects; reading a field of a non-object gives null.
    Value get(std::string_view field) const;
    // Name of the kind for error texts.
    const char* typeName() const;

  private:
    int32_t floatAsInt() const noexcept;
    bool holdsObject() const noexcept { return kind_ == Kind::String || kind_ == Kind::Object; }
    Kind kind_;
    union {
        bool b;
        int32_t i;
        double d;
        Object* obj;
    } u_;
};

} // namespace rt
