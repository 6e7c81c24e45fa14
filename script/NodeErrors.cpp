/*
 * Builds errors that carry a node's script and line, and quotes node source for messages.
 */
#include "script/NodeErrors.h"

namespace script {

std::string expressionText(const Frame& f, const Node& n) {
    const std::string& src = f.program->source;
    // An empty or out-of-bounds range yields a question mark instead of making substr throw.
    if (n.begin < 0 || n.end <= n.begin || size_t(n.end) > src.size()) return "?";
    std::string text = src.substr(size_t(n.begin), size_t(n.end - n.begin));
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    constexpr size_t kMax = 60;
    // Long text keeps 57 bytes plus three dots, 60 in all.
    if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
    return text;
}

void fail(const Frame& f, const Node& at, const std::string& message) {
    throw ScriptError::at(f.program->origin, at.line, message);
}

void failNative(const Frame& f, const Node& at, const rt::Value& value, const std::string& text) {
    throw ScriptError::raisedAt(f.program->origin, at.line, value, text);
}

} // namespace script
