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
    if (unbounded_) return;
    if (!expired_ && std::chrono::steady_clock::now() < deadline_) return;
    expired_ = true;
    throw ScriptError::at(origin, line,
                          "Script call ran longer than " + rt::floatToString(limit_.count() / 1000.0) + " s");
}

CallDeadline::Unbounded::Unbounded() : saved_(unbounded_) {
    unbounded_ = true;
}

CallDeadline::Unbounded::~Unbounded() {
    unbounded_ = saved_;
}

CallDeadline::HostFrame::HostFrame()
    : deadline_(CallDeadline::deadline_), ticks_(CallDeadline::ticks_), expired_(CallDeadline::expired_),
      unbounded_(CallDeadline::unbounded_) {
    CallDeadline::unbounded_ = false;
    start();
}

CallDeadline::HostFrame::~HostFrame() {
    CallDeadline::deadline_ = deadline_;
    CallDeadline::ticks_ = ticks_;
    CallDeadline::expired_ = expired_;
    CallDeadline::unbounded_ = unbounded_;
}

} // namespace script
