#include "script/CallDeadline.h"

#include "script/ScriptError.h"

#include "runtime/GameFrame.h"
#include "runtime/NumberText.h"

#include <ctime>

namespace script {

namespace {

std::chrono::nanoseconds threadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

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
    deadline_ = std::chrono::steady_clock::now() + limit_;
    callCpuStart_ = threadCpuTime();
    uint64_t frame = rt::GameFrame::current();
    if (frame != frame_) {
        frame_ = frame;
        frameUsed_ = {};
    }
    // The ticks run on across calls, so many short calls are checked too; a call in a frame whose
    // scripts have used all its time fails at once.
    frameBound_ = frame_ != 0 && frameUsed_ >= frameLimit_;
    expired_ = frameBound_;
}

void CallDeadline::finish() {
    MemoryBudget::end();
    if (frame_ != 0) frameUsed_ += threadCpuTime() - callCpuStart_;
}

void CallDeadline::check(std::string_view origin, int line) {
    if (unbounded_) return;
    MemoryBudget::check(origin, line);
    if (!expired_) {
        // The frame's bound counts the processor time the scripts took, so a loaded machine (or a
        // slow decode between calls) does not fail scripts that did little.
        frameBound_ = frame_ != 0 && frameUsed_ + (threadCpuTime() - callCpuStart_) >= frameLimit_;
        if (!frameBound_ && std::chrono::steady_clock::now() < deadline_) return;
    }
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
    : deadline_(CallDeadline::deadline_), callCpuStart_(CallDeadline::callCpuStart_),
      ticks_(CallDeadline::ticks_), outerDepth_(CallDeadline::outerDepth_), expired_(CallDeadline::expired_),
      unbounded_(CallDeadline::unbounded_), frameBound_(CallDeadline::frameBound_) {
    CallDeadline::unbounded_ = false;
    CallDeadline::expired_ = false;
    CallDeadline::outerDepth_ = CallDeadline::depth_;
}

CallDeadline::HostFrame::~HostFrame() {
    CallDeadline::deadline_ = deadline_;
    CallDeadline::callCpuStart_ = callCpuStart_;
    CallDeadline::ticks_ = ticks_;
    CallDeadline::outerDepth_ = outerDepth_;
    CallDeadline::expired_ = expired_;
    CallDeadline::unbounded_ = unbounded_;
    CallDeadline::frameBound_ = frameBound_;
}

} // namespace script
