#pragma once

#include "script/Ast.h"
#include "script/ScriptError.h"

#include <string>

namespace script {

// Errors at a node name the script and line; expressionText quotes the node's source.
[[noreturn]] void fail(const Frame& f, const Node& at, const std::string& message);
std::string expressionText(const Frame& f, const Node& n);

// Runs a native operation at a node: an error from it that names no place yet gets this one.
template <class F> auto located(const Frame& f, const Node& at, F&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        fail(f, at, e.what());
    }
}

} // namespace script
