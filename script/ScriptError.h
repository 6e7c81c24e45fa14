#pragma once

#include "runtime/Error.h"

#include <string>
#include <string_view>

namespace script {

// An error that already names its place in a script, or a value thrown by a script's `throw`.
// Either passes through enclosing calls unchanged; any other rt::Error is given the place of the
// call that raised it in its report (what) only, so a script's `catch` gets the value it was
// raised with.
class ScriptError : public rt::Error {
  public:
    // The report names the place of the throw; a script's catch still gets the value alone.
    static ScriptError thrown(rt::Value value, std::string_view origin, int line) {
        std::string text = std::string(origin) + ":" + std::to_string(line) + ": " + value.toString();
        ScriptError e(std::move(value), std::move(text));
        e.thrown_ = true;
        return e;
    }
    static ScriptError at(std::string_view origin, int line, const std::string& message) {
        return ScriptError(rt::Value(std::string(origin) + ":" + std::to_string(line) + ": " + message),
                           false);
    }
    static ScriptError raisedAt(std::string_view origin, int line, rt::Value value, const std::string& text) {
        return ScriptError(std::move(value), std::string(origin) + ":" + std::to_string(line) + ": " + text);
    }
    bool isThrow() const noexcept { return thrown_; }

  private:
    ScriptError(rt::Value value, bool thrown) : rt::Error(std::move(value)), thrown_(thrown) {}
    ScriptError(rt::Value value, std::string text)
        : rt::Error(std::move(value), std::move(text)), thrown_(false) {}
    bool thrown_;
};

} // namespace script
