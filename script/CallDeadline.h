#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace script {

// The wall-time bound of one call from the host into scripts (a plugin's static code, a shader's
// update, a state callback): a script that loops forever fails with an error naming its place
// instead of hanging the game. Calls nested inside it share its deadline.
class CallDeadline {
  public:
    static constexpr std::chrono::milliseconds kDefaultLimit{10000};
    static std::chrono::milliseconds limit() { return limit_; }
    static void setLimit(std::chrono::milliseconds limit) { limit_ = limit; }

    // Starts the clock of a call that no other script call encloses.
    static void start();
    // At every call and loop pass; reads the clock only once in a while.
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
    // One frame stepped by the driver: the game's script calls inside it are bounded again, with
    // a deadline of their own.
    class HostFrame {
      public:
        HostFrame();
        ~HostFrame();

      private:
        std::chrono::steady_clock::time_point deadline_;
        uint32_t ticks_;
        bool expired_, unbounded_;
    };

  private:
    static constexpr uint32_t kTicksPerCheck = 1024;
    static void check(std::string_view origin, int line);
    static inline std::chrono::milliseconds limit_ = kDefaultLimit;
    static inline thread_local std::chrono::steady_clock::time_point deadline_;
    static inline thread_local uint32_t ticks_ = 0;
    // Stays set until the outermost call ends, so a script that catches the error still stops.
    static inline thread_local bool expired_ = false;
    static inline thread_local bool unbounded_ = false;
};

} // namespace script
