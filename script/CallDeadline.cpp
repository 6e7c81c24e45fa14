#include "script/CallDeadline.h"

#include "script/ScriptError.h"

#include "runtime/NumberText.h"

namespace script {

void CallDeadline::start() {
    deadline_ = std::chrono::steady_clock::now() + limit_;
    ticks_ = 0;
    expired_ = false;
}

void CallDeadline::check(std::string_view origin, int line) {
    if (!expired_ && std::chrono::steady_clock::now() < deadline_) return;
    expired_ = true;
    throw ScriptError::at(origin, line,
                          "Script call ran longer than " + rt::floatToString(limit_.count() / 1000.0) + " s");
}

} // namespace script
