#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The largest image the engine decodes or makes: 16,384 pixels on a side and 64 million pixels in
// all (the content pack's largest is under 2,700 on a side). A PNG is measured from its header,
// so an oversized one is refused before any pixel memory is taken.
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
    // an IHDR chunk whose size is within the limits.
    static void checkPngHeader(const uint8_t* bytes, size_t size, const std::string& name);
};
