#pragma once

#include "runtime/Error.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// The largest image the engine decodes or makes: 16,384 pixels on a side and 64 million pixels in
// all (the content pack's largest is under 2,700 on a side). A PNG is measured from its header,
// so an oversized one is refused before any pixel memory is taken. The images held at once share
// a budget of pixel memory too (1 GB by default), so many large ones cannot take all memory.
class ImageLimits {
  public:
    static constexpr int64_t kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 64'000'000;
    // Bytes of a PNG up to the end of the size fields of its IHDR chunk.
    static constexpr size_t kPngHeaderBytes = 24;

    static bool fits(int64_t width, int64_t height);
    // Throws, naming the image, when width x height is over the limits.
    static void check(int64_t width, int64_t height, const std::string& name);
    // Throws "<name> does not decode as PNG: ..." unless the bytes start with a PNG signature and
    // an IHDR chunk whose size is within the limits; OverBudget when the budget cannot hold it.
    static void checkPngHeader(const uint8_t* bytes, size_t size, const std::string& name);

    // What the budget's refusal throws: a loader shows a blank image instead, never ends the game.
    class OverBudget : public rt::Error {
      public:
        OverBudget(const std::string& name, std::string figures)
            : rt::Error(name + " is " + figures), figures(std::move(figures)) {}
        // The image's size beside what is held and the budget.
        std::string figures;
    };

    static constexpr int64_t kDefaultHeldBytes = int64_t(1) << 30;
    static void setHeldBudget(int64_t bytes) { budget_ = bytes; }
    // Takes an image's pixel memory from the budget, or throws OverBudget naming the image when it
    // does not fit.
    static void hold(int64_t width, int64_t height, const std::string& name);
    static void release(int64_t width, int64_t height);

  private:
    static bool overBudget(int64_t width, int64_t height);
    static std::string budgetText(int64_t width, int64_t height);
    static inline std::atomic<int64_t> held_{0};
    static inline std::atomic<int64_t> budget_{kDefaultHeldBytes};
};
