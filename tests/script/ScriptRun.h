#pragma once

#include "script/InterpEx.h"
#include "script/ParserEx.h"
#include "script/std/StdLib.h"

#include <string>

// Runs a program in a fresh extended interpreter with the standard library and returns what it
// traced, one line per trace call, without the place prefix.
inline std::string runTraced(const std::string& source, rt::Ref<script::InterpEx>* keep = nullptr) {
    auto in = rt::make<script::InterpEx>();
    script::bindStd(*in);
    std::string out;
    in->traceSink = [&out](const std::string&, int, const std::string& text) { out += text + "\n"; };
    in->execute(script::ParserEx().parseString(source, "test.hx"));
    if (keep) *keep = in;
    return out;
}

// The message of the error a program raises, or "" when it raises none.
inline std::string errorOf(const std::string& source) {
    try {
        runTraced(source);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
