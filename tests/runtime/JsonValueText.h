#pragma once

#include "runtime/Array.h"
#include "runtime/Record.h"

#include <charconv>
#include <cmath>
#include <string>

// A value tree as text that tells Int from Float ("2" vs "2f") and strings from words ('x'), so
// test tables can state exactly what the reader built.
inline std::string valueText(const rt::Value& v) {
    switch (v.kind()) {
    case rt::Value::Kind::Null:
        return "null";
    case rt::Value::Kind::Bool:
        return v.asBool() ? "true" : "false";
    case rt::Value::Kind::Int:
        return std::to_string(v.asInt());
    case rt::Value::Kind::Float: {
        if (!std::isfinite(v.asFloat())) return std::isnan(v.asFloat()) ? "nan" : "inf";
        char buf[64];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.asFloat());
        return std::string(buf, end) + "f";
    }
    case rt::Value::Kind::String:
        return "'" + v.asString() + "'";
    case rt::Value::Kind::Object:
        break;
    }
    std::string out;
    if (auto* r = v.asRecord()) {
        for (auto& [k, item] : r->fields())
            out += (out.empty() ? "" : ",") + k + "=" + valueText(item);
        return "{" + out + "}";
    }
    if (auto* a = v.asArray()) {
        for (auto& item : a->items())
            out += (out.empty() ? "" : ",") + valueText(item);
        return "[" + out + "]";
    }
    return v.typeName();
}
