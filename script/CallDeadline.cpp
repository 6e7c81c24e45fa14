#include "script/CallDeadline.h"

#include "script/ScriptError.h"

#include "runtime/GameFrame.h"
#include "runtime/NumberText.h"

namespace script {

namespace {

std::string seconds(std::chrono::milliseconds ms) {
    return rt::floatToString(double(ms.count()) / 1000.0) + " s";
}

} // namespace

CallDeadline::Call::Call(Interp& in) {
    if (depth_++ == outerDepth_) start(in);
}

CallDeadline::Call::~Call() {
    if (--depth_ == outerDepth_) finish();
}

void CallDeadline::start(Interp& in) {
    MemoryBudget::begin(unbounded_ ? nullptr : &in);
    callStart_ = std::chrono::steady_clock::now();
    uint64_t frame = rt::GameFrame::current();
    if (frame != frame_) {
        frame_ = frame;
        frameUsed_ = {};
    }
    deadline_ = callStart_ + limit_;
    // Outside a frame of the game loop only the call's own bound holds.
    auto frameLeft = frameLimit_ - frameUsed_;
    frameBound_ = frame != 0 && callStart_ + frameLeft < deadline_;
    if (frameBound_) deadline_ = callStart_ + frameLeft;
    // The ticks run on across calls, so many short calls are checked too; a call in a frame whose
    // scripts have used all its time fails at once.
    expired_ = frameBound_ && frameLeft <= decltype(frameLeft)::zero();
}

void CallDeadline::finish() {
    MemoryBudget::end();
    if (frame_ != 0) frameUsed_ += std::chrono::steady_clock::now() - callStart_;
}

void CallDeadline::check(std::string_view origin, int line) {
    if (unbounded_) return;
    MemoryBudget::check(origin, line);
    if (!expired_ && std::chrono::steady_clock::now() < deadline_) return;
    expired_ = true;
    throw ScriptError::at(origin, line,
                          frameBound_ ? "Scripts ran longer than " + seconds(frameLimit_) + " in one frame"
                                      : "Script call ran longer than " + seconds(limit_));
}

CallDeadline::Unbounded::Unbounded() : saved_(unbounded_) {
    unbounded_ = true;
}

CallDeadline::Unbounded::~Unbounded() {
    unbounded_ = saved_;
}

CallDeadline::HostFrame::HostFrame()
    : deadline_(CallDeadline::deadline_), callStart_(CallDeadline::callStart_), ticks_(CallDeadline::ticks_),
      outerDepth_(CallDeadline::outerDepth_), expired_(CallDeadline::expired_),
      unbounded_(CallDeadline::unbounded_), frameBound_(CallDeadline::frameBound_) {
    CallDeadline::unbounded_ = false;
    CallDeadline::expired_ = false;
    CallDeadline::outerDepth_ = CallDeadline::depth_;
}

CallDeadline::HostFrame::~HostFrame() {
    CallDeadline::deadline_ = deadline_;
    CallDeadline::callStart_ = callStart_;
    CallDeadline::ticks_ = ticks_;
    CallDeadline::outerDepth_ = outerDepth_;
    CallDeadline::expired_ = expired_;
    CallDeadline::unbounded_ = unbounded_;
    CallDeadline::frameBound_ = frameBound_;
}

} // namespace script
