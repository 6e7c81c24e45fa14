#pragma once

#include "script/Ast.h"
#include "script/ScriptError.h"

#include <string>

namespace script {

// Errors at a node name the script and line; expressionText quotes the node's source.
[[noreturn]] void fail(const Frame& f, const Node& at, const std::string& message);
std::string expressionText(const Frame& f, const Node& n);

// A native error raised at a node: its value unchanged, this place in its report.
[[noreturn]] void failNative(const Frame& f, const Node& at, const rt::Value& value, const std::string& text);

// Runs a native operation at a node: an error from it that names no place yet gets this one.
template <class F> auto located(const Frame& f, const Node& at, F&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const ScriptError&) {
        throw;
    } catch (const rt::Error& e) {
        failNative(f, at, e.value(), e.what());
    } catch (const std::exception& e) {
        failNative(f, at, rt::Value(std::string(e.what())), e.what());
    }
}

} // namespace script
