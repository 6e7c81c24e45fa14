/*
 * Answers questions about the core types from one table of class values: which value a name stands
 * for, whether a value is of such a type, and what constructing one yields. Type tests and
 * construction both turn the class value back into a short kind through kindOf, then compare
 * strings. The table is built on first use and not changed afterwards.
 */
#include "script/std/Builtins.h"

#include "script/Access.h"
#include "script/std/ERegObject.h"
#include "script/std/StaticClass.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/ObjectMap.h"
#include "runtime/StringMap.h"

#include <map>

namespace script {

namespace {

const char* const kNames[] = {
    "String",     "Int",    "Float",     "Bool", "Dynamic",           "Array",          "Map",
    "StringMap",  "IntMap", "ObjectMap", "EReg", "haxe.ds.StringMap", "haxe.ds.IntMap", "haxe.ds.ObjectMap",
    "haxe.ds.Map"};

const std::map<std::string, rt::Value, std::less<>>& types() {
    // Allocated and not freed, so the views into its keys that kindOf returns hold until the
    // process ends.
    static const auto* table = [] {
        auto* t = new std::map<std::string, rt::Value, std::less<>>();
        for (const char* n : kNames) {
            StaticClass c(n);
            if (std::string_view(n) == "String")
                c.fn("fromCharCode",
                     [](const rt::Args& a) { return rt::Value(std::string(1, char(a[0].asInt()))); });
            t->emplace(n, c.value());
        }
        return t;
    }();
    return *table;
}

// The short kind of a core type value, or empty.
std::string_view kindOf(const rt::Value& type) {
    auto* cv = type.asClass();
    if (!cv) return {};
    auto it = types().find(cv->info.name);
    // The name alone is not enough: another class may share it, so the value must also equal the
    // table's own.
    if (it == types().end() || !it->second.equals(type)) return {};
    std::string_view n = it->first;
    // Eight is the length of haxe.ds., so haxe.ds.IntMap and IntMap both give IntMap.
    if (n.rfind("haxe.ds.", 0) == 0) n.remove_prefix(8);
    return n;
}

} // namespace

rt::Value builtinType(std::string_view name) {
    auto it = types().find(name);
    return it == types().end() ? rt::Value() : it->second;
}

bool builtinIsOfType(const rt::Value& v, const rt::Value& type, bool& known) {
    std::string_view k = kindOf(type);
    known = !k.empty();
    if (k == "String") return v.isString();
    if (k == "Int") return v.isInt();
    // An Int passes as a Float too: 3 is of both types.
    if (k == "Float") return v.isNumber();
    if (k == "Bool") return v.isBool();
    if (k == "Dynamic") return !v.isNull();
    if (k == "Array") return v.isArray();
    if (k == "Map") return isMap(v);
    if (k == "StringMap") return v.asStringMap() != nullptr;
    if (k == "IntMap") return v.asIntMap() != nullptr;
    if (k == "ObjectMap") return v.asObjectMap() != nullptr;
    if (k == "EReg") return v.as<ERegObject>() != nullptr;
    return false;
}

bool constructBuiltin(const rt::Value& resolved, const std::string& name,
                      const std::vector<std::string>& typeParams, const rt::Args& args, rt::Value& out) {
    std::string_view k = resolved.isNull() ? std::string_view() : kindOf(resolved);
    // out is left untouched here, so the caller can go on to other ways of creating the object.
    if (k.empty()) return false;
    // A Map takes its kind from the first type parameter: Int gives IntMap, String or no parameter
    // gives StringMap, and other names give ObjectMap.
    if (k == "Map") {
        std::string key = typeParams.empty() ? "String" : typeParams[0];
        if (key == "Int")
            k = "IntMap";
        else if (key == "String")
            k = "StringMap";
        else
            k = "ObjectMap";
    }
    if (k == "StringMap")
        out = rt::Value(rt::make<rt::StringMap>());
    else if (k == "IntMap")
        out = rt::Value(rt::make<rt::IntMap>());
    else if (k == "ObjectMap")
        out = rt::Value(rt::make<rt::ObjectMap>());
    else if (k == "Array")
        out = rt::Value(rt::make<rt::Array>());
    else if (k == "EReg")
        out = rt::Value(makeEReg(args[0].toString(), args[1].toString()));
    else if (k == "String")
        out = rt::Value(args[0].toString());
    else
        throw rt::Error("Cannot create an instance of " + name);
    return true;
}

} // namespace script
