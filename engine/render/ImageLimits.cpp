/*
 * Refuses images that are too large on their own or together. The header check tests a PNG's
 * declared size against the fixed limits, then against the shared budget, but takes nothing from
 * it. Only hold adds to the running total, and release must be given the same width and height or
 * the total drifts.
 */
#include "engine/render/ImageLimits.h"

#include "runtime/Error.h"

#include <cstring>

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

std::string overLimit(int64_t width, int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(ImageLimits::kMaxSide) + " on a side or " +
           std::to_string(ImageLimits::kMaxPixels) + " in all";
}

} // namespace

bool ImageLimits::fits(int64_t width, int64_t height) {
    // The side tests come first and keep the product small: two 32-bit sizes from a header could
    // overflow int64_t when multiplied. 16384 x 3906 is 63,995,904 and fits; 16384 x 3907 is
    // 64,012,288 and does not.
    return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

void ImageLimits::check(int64_t width, int64_t height, const std::string& name) {
    if (!fits(width, height)) throw rt::Error(name + " is " + overLimit(width, height));
}

void ImageLimits::checkPngHeader(const uint8_t* bytes, size_t size, const std::string& name) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::string failure = name + " does not decode as PNG: ";
    if (size < 8 || std::memcmp(bytes, signature, 8) != 0) throw rt::Error(failure + "no PNG signature");
    // The length is tested first, so the reads at offsets 12, 16 and 20 stay inside the buffer.
    if (size < kPngHeaderBytes || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        throw rt::Error(failure + "no IHDR chunk after the signature");
    int64_t width = bigEndian32(bytes + 16), height = bigEndian32(bytes + 20);
    if (!fits(width, height)) throw rt::Error(failure + "it declares " + overLimit(width, height));
    if (overBudget(width, height)) throw OverBudget(name, budgetText(width, height));
}

bool ImageLimits::overBudget(int64_t width, int64_t height) {
    // Four bytes a pixel, and filling the budget exactly is allowed: at 1 GB, 256 images of 1024 x
    // 1024 fit and the next is refused.
    return held_ + width * height * 4 > budget_;
}

std::string ImageLimits::budgetText(int64_t width, int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, and with the " +
           std::to_string(held_ >> 20) + " MB of images already held that is more than the " +
           std::to_string(budget_ >> 20) + " MB budget";
}

void ImageLimits::hold(int64_t width, int64_t height, const std::string& name) {
    if (overBudget(width, height)) throw OverBudget(name, budgetText(width, height));
    held_ += width * height * 4;
}

void ImageLimits::release(int64_t width, int64_t height) {
    held_ -= width * height * 4;
}
