#pragma once

#include <cstdint>

namespace rt {

// The frame the game loop is stepping: the engine marks each step, and bounds that hold per frame
// (the scripts' time in one frame) read it. 0 outside a step, so work done between frames (tests,
// a tool's own calls) belongs to no frame.
class GameFrame {
  public:
    static uint64_t current() { return current_; }

    class Step {
      public:
        Step() : outer_(current_) { current_ = ++count_; }
        ~Step() { current_ = outer_; }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        uint64_t outer_;
    };

  private:
    static inline thread_local uint64_t count_ = 0;
    static inline thread_local uint64_t current_ = 0;
};

} // namespace rt
