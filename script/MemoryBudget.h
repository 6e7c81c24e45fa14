#pragma once

#include "runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace script {

class Interp;

// The memory an interpreter's scripts may hold (arrays, strings, maps, records, instances): what
// the heap grows by while its calls run, less what they free, is counted against its limit, so an
// allocating loop fails with an error naming its place instead of taking all memory. The count
// is kept from the outermost call, like the call's time bound.
class MemoryBudget {
  public:
    static constexpr size_t kDefaultLimit = size_t(256) << 20;
    // The limit each new interpreter starts with.
    static size_t defaultLimit() { return defaultLimit_; }
    static void setDefaultLimit(size_t bytes) { defaultLimit_ = bytes; }

    // The outermost call into an interpreter (null: no bound, as for the scripted-run driver).
    static void begin(Interp* in);
    static void end();
    // Raises at the place once the running interpreter holds more than its limit.
    static void check(std::string_view origin, int line);
    // Before a value of that many bytes is made: raises (an rt::Error, placed by the caller's node)
    // when it would cross the limit.
    static void reserve(size_t bytes);

    // A call into the host (an engine method, a native constructor): what it allocates (images,
    // sounds, sprites) is the host's, not the script's, and is left out of the count. Script calls
    // it makes in turn are counted again.
    class Native {
      public:
        Native();
        ~Native();
        Native(const Native&) = delete;
        Native& operator=(const Native&) = delete;
    };
    // A script call: inside a host call, it resumes the count until it returns.
    class Script {
      public:
        Script();
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

      private:
        int nativeDepth_;
    };

    // Keeps the count of the calls around it while a frame stepped inside them counts its own.
    class Saved {
      public:
        Saved();
        ~Saved();

      private:
        rt::Weak<Interp> running_;
        int64_t start_, nativeMark_;
        int nativeDepth_;
    };

  private:
    static int64_t heapInUse();
    // Whether the running interpreter, with what its current call added and `more`, is past its limit.
    static bool over(size_t more);
    static std::string message();
    static inline size_t defaultLimit_ = kDefaultLimit;
    static inline thread_local rt::Weak<Interp> running_;
    static inline thread_local int64_t start_ = 0;
    // Host calls open now, and the heap when the outermost of them began.
    static inline thread_local int nativeDepth_ = 0;
    static inline thread_local int64_t nativeMark_ = 0;
};

} // namespace script
