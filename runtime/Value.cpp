/*
 * Implements the parts of the dynamic value that need the concrete runtime classes: building
 * strings, casting to a class, printing, comparing and naming kinds. Strings and objects share one
 * reference-counted pointer, and kind_ tells them apart. Casts use dynamic_cast and give null on a
 * mismatch. Printing and comparing call an object's own toString or equals, which can come back
 * here for nested values, so both pass through a per-thread depth guard.
 */
#include "runtime/Value.h"

#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/IntMap.h"
#include "runtime/NumberText.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace rt {

namespace {

// Printing and comparing recurse through nested values; deep data (or a list holding itself)
// stops with an error here instead of running off the native stack.
thread_local int nesting = 0;

// The throw comes before the increment, and a constructor that throws runs no destructor, so the
// count stays balanced. With the limit at 1000, level 1001 fails. Printing and comparing draw on
// the same count.
struct NestingGuard {
    explicit NestingGuard(const char* what) {
        if (nesting >= kMaxValueNesting)
            throw Error(std::string("Cannot ") + what + " a value nested deeper than " +
                        std::to_string(kMaxValueNesting) + " levels");
        ++nesting;
    }
    ~NestingGuard() { --nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

} // namespace

bool StringObj::equals(const Object& other) const {
    auto* s = dynamic_cast<const StringObj*>(&other);
    return s && s->text == text;
}

Value::Value(const char* s) : Value(std::string(s)) {}
Value::Value(std::string_view s) : Value(std::string(s)) {}
Value::Value(const std::string& s) : Value(std::string(s)) {}
// The other text constructors end here, so each builds a fresh StringObj; copying a Value only
// shares the existing one.
Value::Value(std::string&& s) : kind_(Kind::String) {
    u_.obj = new StringObj(std::move(s));
    u_.obj->retain();
}
Value::Value(Object* o) noexcept : kind_(o ? Kind::Object : Kind::Null) {
    u_.obj = o;
    if (o) {
        // A StringObj handed in as a plain object must still become Kind::String, because asString
        // and equals choose by kind.
        if (o->isText()) kind_ = Kind::String;
        o->retain();
    }
}

Value Value::fromInt64(int64_t v) {
    // 2147483647 stays an Int; 2147483648 becomes a Float, which may round past 2^53.
    if (v >= INT32_MIN && v <= INT32_MAX) return Value(int32_t(v));
    return Value(double(v));
}

int32_t Value::floatAsInt() const noexcept {
    return kind_ == Kind::Float ? floatToInt(u_.d) : 0;
}

const std::string& Value::asString() const {
    static const std::string empty;
    return kind_ == Kind::String ? static_cast<StringObj*>(u_.obj)->text : empty;
}

bool Value::isArray() const {
    return as<Array>() != nullptr;
}
bool Value::isRecord() const {
    return as<Record>() != nullptr;
}
bool Value::isFunction() const {
    return as<Function>() != nullptr;
}
Array* Value::asArray() const {
    return as<Array>();
}
Record* Value::asRecord() const {
    return as<Record>();
}
Function* Value::asFunction() const {
    return as<Function>();
}
StringMap* Value::asStringMap() const {
    return as<StringMap>();
}
IntMap* Value::asIntMap() const {
    return as<IntMap>();
}
ObjectMap* Value::asObjectMap() const {
    return as<ObjectMap>();
}
EnumValue* Value::asEnum() const {
    return as<EnumValue>();
}
ClassValue* Value::asClass() const {
    return as<ClassValue>();
}

std::string Value::toString() const {
    switch (kind_) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return u_.b ? "true" : "false";
    case Kind::Int:
        return std::to_string(u_.i);
    case Kind::Float:
        return floatToString(u_.d);
    case Kind::String:
        return static_cast<StringObj*>(u_.obj)->text;
    case Kind::Object: {
        NestingGuard guard("print");
        return u_.obj->toString();
    }
    }
    return "null";
}

bool Value::equals(const Value& o) const {
    if (isNumber() && o.isNumber()) {
        if (kind_ == Kind::Int && o.kind_ == Kind::Int) return u_.i == o.u_.i;
        // Int 1 equals Float 1.0 here, and NaN equals no number, itself included.
        return asFloat() == o.asFloat();
    }
    if (kind_ != o.kind_) return false;
    switch (kind_) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return u_.b == o.u_.b;
    case Kind::String:
        return asString() == o.asString();
    case Kind::Object: {
        // Identity is tested before the guard, so a list holding itself compares equal to itself
        // without descending.
        if (u_.obj == o.u_.obj) return true;
        NestingGuard guard("compare");
        return u_.obj->equals(*o.u_.obj);
    }
    default:
        return false;
    }
}

Value Value::get(std::string_view field) const {
    Object* o = asObject();
    // asObject also yields a string's text object, so the kind test is what makes a field of a
    // string read as null.
    return o && kind_ == Kind::Object ? o->getField(field) : Value();
}

const char* Value::typeName() const {
    switch (kind_) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "Bool";
    case Kind::Int:
        return "Int";
    case Kind::Float:
        return "Float";
    case Kind::String:
        return "String";
    case Kind::Object:
        break;
    }
    if (isArray()) return "Array";
    // Shares its name with the fallback below, so the text does not tell a record from other
    // objects.
    if (isRecord()) return "Object";
    if (isFunction()) return "Function";
    if (asEnum()) return "Enum";
    if (asClass()) return "Class";
    if (as<StringMap>() || as<IntMap>() || as<ObjectMap>()) return "Map";
    return "Object";
}

} // namespace rt
