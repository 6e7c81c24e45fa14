/*
 * Carries out field reads and writes, method calls and indexing on dynamic values. Each operation
 * sorts the value by its type and hands it to a matching helper or to the object's own hooks.
 * Built-in methods live in stringMethod, arrayMethod and mapMethod, which report an unknown name
 * by returning false. Reading a member of null gives null, while writing or calling one throws.
 */
#include "script/Access.h"
#include "script/ExactType.h"

#include "script/MemoryBudget.h"
#include "script/Methods.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/IntMap.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace script {

namespace {

// These lists only decide whether a method can be read as a value; callMember does not consult
// them. A name the helpers handle but a list lacks can be called yet reads as null.
bool hasBuiltinMethod(const rt::Value& obj, std::string_view name) {
    static const std::string_view stringNames[] = {"charAt",      "charCodeAt", "indexOf",   "lastIndexOf",
                                                   "split",       "substr",     "substring", "toLowerCase",
                                                   "toUpperCase", "toString"};
    static const std::string_view arrayNames[] = {
        "push",        "pop",      "shift",  "unshift", "insert",   "remove",           "indexOf",
        "lastIndexOf", "contains", "concat", "join",    "slice",    "splice",           "reverse",
        "sort",        "copy",     "map",    "filter",  "iterator", "keyValueIterator", "resize",
        "toString"};
    static const std::string_view mapNames[] = {"get",  "set",      "exists",           "remove",
                                                "keys", "iterator", "keyValueIterator", "clear",
                                                "copy", "toString"};
    auto in = [&](const auto& list) {
        for (auto n : list)
            if (n == name) return true;
        return false;
    };
    if (obj.isString()) return in(stringNames);
    if (obj.isArray()) return in(arrayNames);
    if (isMap(obj)) return in(mapNames);
    return false;
}

} // namespace

bool isMap(const rt::Value& v) {
    rt::Object* o = v.asObject();
    if (!o || v.isString()) return false;
    return isExactly<rt::StringMap>(*o) || isExactly<rt::IntMap>(*o) || isExactly<rt::ObjectMap>(*o);
}

rt::Value readMember(const rt::Value& obj, std::string_view name) {
    if (obj.isString()) {
        // Counts bytes, the same unit readIndex uses, so a letter taking two bytes in UTF-8 adds
        // 2.
        if (name == "length") return rt::Value(int32_t(obj.asString().size()));
    } else if (rt::Object* o = obj.asObject()) {
        if (isExactly<rt::Record>(*o)) return static_cast<rt::Record*>(o)->get(name);
        if (isExactly<rt::Array>(*o)) {
            if (name == "length") return rt::Value(static_cast<rt::Array*>(o)->length());
        } else if (!isMap(obj)) {
            // Other objects answer for themselves; only strings, arrays and maps go on to the
            // built-in names.
            return o->getField(name);
        }
    } else {
        return rt::Value();
    }
    if (!hasBuiltinMethod(obj, name)) return rt::Value();
    // The closure needs its own copies: self keeps the object alive, and n outlasts the caller's
    // string_view. After f = list.push, f(3) runs callMember on that list with the name push.
    rt::Value self = obj;
    std::string n(name);
    return rt::Value(rt::makeFunction(n, [self, n](const rt::Args& a) { return callMember(self, n, a); }));
}

void writeMember(const rt::Value& obj, std::string_view name, const rt::Value& value) {
    rt::Object* o = obj.asObject();
    // Arrays and maps have no settable fields, so even an array's length is refused. A null target
    // fails here too, although reading from it would give null.
    if (!o || obj.isString() || obj.isArray() || isMap(obj))
        throw rt::Error(std::string("Cannot set field ") + std::string(name) + " of " + obj.typeName());
    o->setField(name, value);
}

rt::Value callMember(const rt::Value& obj, std::string_view name, const rt::Args& args) {
    rt::Value out;
    if (obj.isString()) {
        if (stringMethod(obj.asString(), name, args, out)) return out;
        throw rt::Error("String has no method " + std::string(name));
    }
    rt::Object* o = obj.asObject();
    if (!o) throw rt::Error(std::string(obj.typeName()) + " has no method " + std::string(name));
    if (isExactly<rt::Array>(*o)) {
        if (arrayMethod(*static_cast<rt::Array*>(o), name, args, out)) return out;
        throw rt::Error("Array has no method " + std::string(name));
    }
    if (isMap(obj)) {
        if (mapMethod(*o, name, args, out)) return out;
        throw rt::Error("Map has no method " + std::string(name));
    }
    // The method may drop the last other reference to its object, so this one holds it until the
    // call returns.
    rt::Ref<rt::Object> keep(o);
    // Covers callMethod alone; the built-in helpers above have returned before it exists.
    MemoryBudget::Native host;
    return o->callMethod(name, args);
}

rt::Value readIndex(const rt::Value& obj, const rt::Value& key) {
    if (rt::Array* a = obj.asArray()) {
        if (!key.isNumber())
            throw rt::Error(std::string("Array index must be a number, not ") + key.typeName());
        // A Float key is truncated by asInt, so 1.9 reads element 1.
        return a->at(key.asInt());
    }
    if (isMap(obj)) return mapGet(*obj.asObject(), key);
    if (obj.isString()) {
        if (!key.isNumber()) throw rt::Error("String index must be a number");
        int32_t i = key.asInt();
        const std::string& s = obj.asString();
        // Going through uint8_t keeps the byte in 0 to 255: 0xC3 gives 195 rather than a negative
        // number where char is signed. An index outside the text gives null.
        return i >= 0 && size_t(i) < s.size() ? rt::Value(int32_t(uint8_t(s[size_t(i)]))) : rt::Value();
    }
    // Fields are found by the key's text, so index 1 reads the field named "1".
    if (rt::Record* r = obj.asRecord()) return r->get(key.toString());
    throw rt::Error(std::string("Cannot index a value of type ") + obj.typeName());
}

void writeIndex(const rt::Value& obj, const rt::Value& key, const rt::Value& value) {
    if (rt::Array* a = obj.asArray()) {
        if (!key.isNumber())
            throw rt::Error(std::string("Array index must be a number, not ") + key.typeName());
        int32_t i = key.asInt();
        if (i < 0) throw rt::Error("Negative array index " + std::to_string(i));
        a->set(i, value);
        return;
    }
    if (isMap(obj)) return mapSet(*obj.asObject(), key, value);
    if (rt::Record* r = obj.asRecord()) return r->set(key.toString(), value);
    // Strings end here, since they can be indexed for reading only.
    throw rt::Error(std::string("Cannot index a value of type ") + obj.typeName());
}

} // namespace script
