/*
 * Measures script memory as heap growth since start_, added to what the interpreter already held
 * from earlier calls. begin() and end() bracket an outermost call; in between, Native and Script
 * move start_ or the mark so that host allocations drop out of the growth.
 */
#include "script/MemoryBudget.h"

#include "script/HeapCount.h"
#include "script/Interp.h"
#include "script/ScriptError.h"

#include <algorithm>

namespace script {

int64_t MemoryBudget::heapInUse() {
    return heapCountBytes();
}

void MemoryBudget::begin(Interp* in) {
    running_.reset(in);
    setHeapCounting(in != nullptr);
    start_ = in ? heapInUse() : 0;
}

void MemoryBudget::end() {
    // The result is clamped because a call may free more than was counted as held.
    if (Interp* in = running_.get())
        in->memoryHeld = std::max<int64_t>(0, in->memoryHeld + heapInUse() - start_);
    running_.reset(nullptr);
    setHeapCounting(false);
}

bool MemoryBudget::over(size_t more) {
    Interp* in = running_.get();
    return in && in->memoryHeld + (heapInUse() - start_) + int64_t(more) > int64_t(in->memoryLimit);
}

std::string MemoryBudget::message() {
    Interp* in = running_.get();
    return "Script memory limit reached (" + std::to_string((in ? in->memoryLimit : defaultLimit_) >> 20) +
           " MB)";
}

void MemoryBudget::check(std::string_view origin, int line) {
    if (over(0)) throw ScriptError::at(origin, line, message());
}

void MemoryBudget::reserve(size_t bytes) {
    if (over(bytes)) throw rt::Error(message());
}

MemoryBudget::Native::Native() {
    if (nativeDepth_++ == 0 && running_.get()) nativeMark_ = heapInUse();
}

MemoryBudget::Native::~Native() {
    // Moving start_ by the host's growth cancels it: with start_ at 100, a host call from 120 to
    // 170 sets start_ to 150, and the growth stays 20.
    if (--nativeDepth_ == 0 && running_.get()) start_ += heapInUse() - nativeMark_;
}

MemoryBudget::Script::Script() : nativeDepth_(MemoryBudget::nativeDepth_) {
    // Settles the host's share so far and zeroes the depth, so a host call made by this script
    // counts as outermost again; the destructor starts a new mark.
    if (nativeDepth_ > 0 && running_.get()) start_ += heapInUse() - nativeMark_;
    MemoryBudget::nativeDepth_ = 0;
}

MemoryBudget::Script::~Script() {
    MemoryBudget::nativeDepth_ = nativeDepth_;
    if (nativeDepth_ > 0 && running_.get()) nativeMark_ = heapInUse();
}

MemoryBudget::Saved::Saved()
    : running_(MemoryBudget::running_), start_(MemoryBudget::start_), nativeMark_(MemoryBudget::nativeMark_),
      nativeDepth_(MemoryBudget::nativeDepth_) {
    MemoryBudget::running_.reset(nullptr);
    MemoryBudget::nativeDepth_ = 0;
    setHeapCounting(false);
}

MemoryBudget::Saved::~Saved() {
    MemoryBudget::running_ = running_;
    setHeapCounting(running_.get() != nullptr);
    MemoryBudget::start_ = start_;
    MemoryBudget::nativeMark_ = nativeMark_;
    MemoryBudget::nativeDepth_ = nativeDepth_;
}

} // namespace script
