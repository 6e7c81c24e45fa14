#pragma once

#include "script/MemoryBudget.h"

#include <chrono>
#include <cstdint>
#include <string_view>

namespace script {

class Interp;

// The wall-time bounds of script calls from the host (a plugin's static code, a shader's update, a
// state callback): a script that loops forever fails with an error naming its place instead of
// hanging the game. Each call from the host has its own bound of wall time, and calls nested
// inside it share it; the calls of one frame of the game loop have a second bound together, of
// processor time, so many scripts that each stay under the first cannot crawl the game either.
class CallDeadline {
  public:
    static constexpr std::chrono::milliseconds kDefaultLimit{10000};
    static constexpr std::chrono::milliseconds kDefaultFrameLimit{2000};
    static std::chrono::milliseconds limit() { return limit_; }
    static void setLimit(std::chrono::milliseconds limit) { limit_ = limit; }
    static std::chrono::milliseconds frameLimit() { return frameLimit_; }
    static void setFrameLimit(std::chrono::milliseconds limit) { frameLimit_ = limit; }

    // One script call: the outermost starts the clock, and its time counts toward the frame's;
    // it also starts the count of the interpreter's memory.
    class Call {
      public:
        explicit Call(Interp& in);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

      private:
        MemoryBudget::Script script_;
    };
    // At every call and loop pass; reads the clock and the memory only once in a while.
    static void tick(std::string_view origin, int line) {
        if (expired_ || (++ticks_ & (kTicksPerCheck - 1)) == 0) check(origin, line);
    }

    // The scripted-run driver's own code has no bound: a whole song under the sanitizers takes
    // longer than one call may.
    class Unbounded {
      public:
        Unbounded();
        ~Unbounded();

      private:
        bool saved_;
    };
    // One frame stepped by the driver: the game's script calls inside it are bounded again, each
    // as if the host made it.
    class HostFrame {
      public:
        HostFrame();
        ~HostFrame();

      private:
        std::chrono::steady_clock::time_point deadline_;
        std::chrono::nanoseconds callCpuStart_;
        uint32_t ticks_;
        int outerDepth_;
        bool expired_, unbounded_, frameBound_;
        MemoryBudget::Saved memory_;
    };

  private:
    static constexpr uint32_t kTicksPerCheck = 1024;
    static void start(Interp& in);
    static void finish();
    static void check(std::string_view origin, int line);
    static inline std::chrono::milliseconds limit_ = kDefaultLimit;
    static inline std::chrono::milliseconds frameLimit_ = kDefaultFrameLimit;
    static inline thread_local std::chrono::steady_clock::time_point deadline_;
    // The thread's processor time when the outermost call began.
    static inline thread_local std::chrono::nanoseconds callCpuStart_{};
    static inline thread_local uint32_t ticks_ = 0;
    // Calls open now, and the depth a call from the host starts at.
    static inline thread_local int depth_ = 0;
    static inline thread_local int outerDepth_ = 0;
    // The frame the scripts' time was counted for, and their processor time in it so far.
    static inline thread_local uint64_t frame_ = 0;
    static inline thread_local std::chrono::nanoseconds frameUsed_{};
    // Whether the frame's bound, not the call's, ends the current call.
    static inline thread_local bool frameBound_ = false;
    // Stays set until the outermost call ends, so a script that catches the error still stops.
    static inline thread_local bool expired_ = false;
    static inline thread_local bool unbounded_ = false;
};

} // namespace script
