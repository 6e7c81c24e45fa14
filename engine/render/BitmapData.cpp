/*
 * Holds an image as straight-alpha 0xAARRGGBB pixels in rows from the top, and offers decoding,
 * pixel access, copying and blending on the CPU. The pixels may be dropped with releasePixels
 * while the size stays; ensurePixels then reads them back from the texture, so code must call it
 * before touching pixels_. Each image counts its size with ImageLimits from construction until
 * dispose or destruction. PNG data reaches it through decodePng, which swaps an over-budget image
 * for a blank one.
 */
#include "engine/render/BitmapData.h"

#include "engine/platform/FileGate.h"
#include "engine/render/ImageLimits.h"
#include "engine/render/Renderer.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

// Draws src over dst, both with straight alpha. Half-transparent white 0x80FFFFFF over opaque
// black 0xFF000000 gives outA = 128 + 127 = 255 and each channel 255 * 128 * 255 / (255 * 255) =
// 128, so 0xFF808080. An opaque dst stays opaque, since outA is then 255 for every sa.
uint32_t blendOver(uint32_t dst, uint32_t src) {
    uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    uint32_t da = dst >> 24;
    // Straight alpha: out = (src*sa + dst*da*(1-sa)) / outA.
    uint32_t outA = sa + da * (255 - sa) / 255;
    if (outA == 0) return 0;
    auto mix = [&](int shift) {
        uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return ((s * sa * 255 + d * da * (255 - sa)) / (outA * 255)) & 0xFF;
    };
    return (outA << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

// Negative sizes become 0, giving an image without pixels. The limits are consulted before the
// pixel memory is taken. For an opaque image the alpha of fillColor is forced to 255, so
// 0x00FF0000 fills with 0xFFFF0000.
BitmapData::BitmapData(int32_t width, int32_t height, bool transparent, int32_t fillColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
    ImageLimits::check(width_, height_, "A new image");
    ImageLimits::hold(width_, height_, "A new image");
    uint32_t fill = uint32_t(fillColor);
    if (!transparent) fill |= 0xFF000000u;
    pixels_.assign(size_t(width_) * size_t(height_), fill);
}

BitmapData::~BitmapData() {
    // After dispose both sizes are 0, so the real size is not given back a second time.
    ImageLimits::release(width_, height_);
    released_ = false; // nothing to bring back for an image that goes
    if (gpu) Renderer::get().releaseTexture(*this);
}

BitmapData& BitmapData::white() {
    static BitmapData* pixel = [] {
        auto* b = new BitmapData(1, 1, true, -1);
        // This extra reference is never dropped, so the shared pixel outlives every user and is
        // not destroyed at exit.
        b->retain();
        return b;
    }();
    return *pixel;
}

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct StreamClose {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Decodes PNG only, and only once the header's size is within the limits.
rt::Ref<BitmapData> decodeWithinBudget(const void* bytes, size_t size, const std::string& name) {
    if (size == 0) throw rt::Error(name + " does not decode as PNG: the file is empty");
    std::unique_ptr<SDL_RWops, StreamClose> rw(SDL_RWFromConstMem(bytes, int(size)));
    if (!rw) throw rt::Error(name + " does not decode as PNG: " + SDL_GetError());
    uint8_t header[ImageLimits::kPngHeaderBytes];
    ImageLimits::checkPngHeader(header, SDL_RWread(rw.get(), header, 1, sizeof header), name);
    // The header check consumed the first bytes; the decoder needs the stream from its start.
    SDL_RWseek(rw.get(), 0, RW_SEEK_SET);
    Surface s(IMG_LoadPNG_RW(rw.get()));
    if (!s) throw rt::Error(name + " does not decode as PNG: " + IMG_GetError());
    auto image = BitmapData::fromSurface(s.get());
    image->releaseAfterUpload = true;
    return image;
}

// Only OverBudget is turned into a blank image; other errors, such as an empty or damaged file,
// reach the caller.
rt::Ref<BitmapData> decodePng(const void* bytes, size_t size, const std::string& name) {
    try {
        return decodeWithinBudget(bytes, size, name);
    } catch (const ImageLimits::OverBudget& refused) {
        return BitmapData::refusedByBudget(name, refused);
    }
}

} // namespace

rt::Ref<BitmapData> BitmapData::refusedByBudget(const std::string& name,
                                                const ImageLimits::OverBudget& refused) {
    RT_LOG(name + " is " + refused.figures + "; showing a blank image");
    return rt::make<BitmapData>(1, 1, true, 0);
}

// Copies the surface into a new image; the caller still owns and frees the surface it passed in.
rt::Ref<BitmapData> BitmapData::fromSurface(SDL_Surface* surface) {
    Surface argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw rt::Error(std::string("Could not convert image: ") + SDL_GetError());
    auto out = rt::make<BitmapData>(argb->w, argb->h, true, 0);
    // Copied row by row because a surface's pitch may include padding: a row 3 pixels wide holds
    // 12 bytes, yet its pitch may be 16.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out->pixels_.data() + size_t(y) * size_t(argb->w),
                    static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch),
                    size_t(argb->w) * 4);
    return out;
}

rt::Ref<BitmapData> BitmapData::fromFile(const std::string& path) {
    std::string bytes = FileGate::read(path);
    return decodePng(bytes.data(), bytes.size(), path);
}

rt::Ref<BitmapData> BitmapData::fromBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
    return decodePng(bytes.data(), bytes.size(), name);
}

int32_t BitmapData::getPixel32(int32_t x, int32_t y) const {
    // Tested before ensurePixels, so a miss costs no texture read. A disposed image has size 0 and
    // ends here for every coordinate.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    ensurePixels();
    return int32_t(pixels_[size_t(y) * size_t(width_) + size_t(x)]);
}

void BitmapData::setPixel32(int32_t x, int32_t y, int32_t color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ensurePixels();
    uint32_t c = uint32_t(color);
    if (!transparent_) c |= 0xFF000000u;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
    touch();
}

// Changes the colour and keeps the alpha already there: 0x80112233 set to 0xFF445566 becomes
// 0x80445566.
void BitmapData::setPixel(int32_t x, int32_t y, int32_t color) {
    uint32_t old = uint32_t(getPixel32(x, y));
    setPixel32(x, y, int32_t((old & 0xFF000000u) | (uint32_t(color) & 0xFFFFFF)));
}

namespace {
struct Span {
    int x0, y0, x1, y1;
};
// Gives half-open ranges inside a w by h image; a null rectangle means the whole image. The far
// edge is computed before clamping, so x = -5 with width 10 covers 0 to 5. A negative width or
// height gives an empty range, never a reversed one.
Span clipTo(const FlxRect* r, int w, int h) {
    if (!r) return {0, 0, w, h};
    int x0 = std::clamp(rt::floatToInt(r->x), 0, w), y0 = std::clamp(rt::floatToInt(r->y), 0, h);
    int x1 = std::clamp(rt::floatToInt(r->x + r->width), 0, w),
        y1 = std::clamp(rt::floatToInt(r->y + r->height), 0, h);
    return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}
} // namespace

void BitmapData::fillRect(FlxRect* rect, int32_t color) {
    uint32_t c = uint32_t(color);
    if (!transparent_) c |= 0xFF000000u;
    Span s = clipTo(rect, width_, height_);
    ensurePixels();
    for (int y = s.y0; y < s.y1; ++y)
        std::fill_n(pixels_.begin() + long(y) * width_ + s.x0, s.x1 - s.x0, c);
    touch();
}

// Copies or blends a rectangle of source to destPoint, optionally scaling its alpha by that of
// alphaBitmap. Missing points and a missing rectangle origin count as 0, and pixels that land
// outside this image are skipped.
void BitmapData::copyPixels(BitmapData* source, FlxRect* sourceRect, FlxPoint* destPoint,
                            BitmapData* alphaBitmap, FlxPoint* alphaPoint, bool mergeAlpha) {
    if (!source) return;
    Span s = clipTo(sourceRect, source->width_, source->height_);
    // Offsets as 64-bit sums: 32-bit values from a script must not overflow when added.
    int64_t dx = destPoint ? rt::floatToInt(destPoint->x) : 0,
            dy = destPoint ? rt::floatToInt(destPoint->y) : 0;
    // The rectangle's own origin, before clipping, anchors the destination and the mask.
    int64_t rx = sourceRect ? rt::floatToInt(sourceRect->x) : 0,
            ry = sourceRect ? rt::floatToInt(sourceRect->y) : 0;
    int64_t ax = alphaPoint ? rt::floatToInt(alphaPoint->x) : 0,
            ay = alphaPoint ? rt::floatToInt(alphaPoint->y) : 0;
    ensurePixels();
    std::vector<uint32_t> copy;
    const uint32_t* src = source->data();
    // Copying within one image reads from a snapshot, or overlapping areas would pick up pixels
    // already written.
    if (source == this) {
        copy = pixels_;
        src = copy.data();
    }
    for (int y = s.y0; y < s.y1; ++y) {
        int64_t ty = dy + (y - ry);
        if (ty < 0 || ty >= height_) continue;
        for (int x = s.x0; x < s.x1; ++x) {
            int64_t tx = dx + (x - rx);
            if (tx < 0 || tx >= width_) continue;
            uint32_t p = src[size_t(y) * size_t(source->width_) + size_t(x)];
            if (alphaBitmap) {
                int64_t mx = ax + (x - rx), my = ay + (y - ry);
                bool inMask = mx >= 0 && my >= 0 && mx < alphaBitmap->width_ && my < alphaBitmap->height_;
                // Outside the mask the alpha is 0: merging then leaves the destination as it was,
                // while a plain copy clears its alpha if the image is transparent.
                uint32_t m = inMask ? uint32_t(alphaBitmap->getPixel32(int32_t(mx), int32_t(my))) >> 24 : 0;
                // Only alpha is scaled: 200 under a mask of 128 becomes 200 * 128 / 255 = 100.
                p = ((((p >> 24) * m) / 255) << 24) | (p & 0xFFFFFF);
            }
            uint32_t& d = pixels_[size_t(ty) * size_t(width_) + size_t(tx)];
            d = mergeAlpha ? blendOver(d, p) : p;
            if (!transparent_) d |= 0xFF000000u;
        }
    }
    touch();
}

void BitmapData::colorTransform(FlxRect* rect, ColorTransform* transform) {
    if (!transform) return;
    Span s = clipTo(rect, width_, height_);
    ensurePixels();
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            uint32_t& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
            p = transform->apply(p);
        }
    touch();
}

// Blends the whole of source at (dx, dy), clipping per pixel. The optional transform is applied to
// the source pixel before blending, and source itself is not changed.
void BitmapData::drawOver(const BitmapData& source, int32_t dx, int32_t dy, const ColorTransform* transform) {
    ensurePixels();
    // The loop indexes source.pixels_ directly, which is empty while its pixels are released.
    source.ensurePixels();
    for (int y = 0; y < source.height_; ++y) {
        int64_t ty = int64_t(dy) + y;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < source.width_; ++x) {
            int64_t tx = int64_t(dx) + x;
            if (tx < 0 || tx >= width_) continue;
            uint32_t p = source.pixels_[size_t(y) * size_t(source.width_) + size_t(x)];
            if (transform) p = transform->apply(p);
            uint32_t& d = pixels_[size_t(ty) * size_t(width_) + size_t(tx)];
            d = blendOver(d, p);
        }
    }
    touch();
}

rt::Ref<BitmapData> BitmapData::clone() const {
    // The copy counts against the image limits on its own and shares no pixels with this image.
    auto out = rt::make<BitmapData>(width_, height_, transparent_, 0);
    ensurePixels();
    out->pixels_ = pixels_;
    return out;
}

void BitmapData::releasePixels() {
    // Swapping with an empty vector gives the memory back; clear would keep the capacity. The size
    // stays, since restorePixels needs it.
    std::vector<uint32_t>().swap(pixels_);
    released_ = true;
}

void BitmapData::restorePixels(Renderer& from) {
    if (!released_) return;
    // Cleared first, so an ensurePixels call made during the read would return instead of starting
    // another one.
    released_ = false;
    pixels_.resize(size_t(width_) * size_t(height_));
    from.readTexture(*this, pixels_.data());
    releaseAfterUpload = false; // read on the CPU: it keeps its copy from now on
}

// Const so that readers such as getPixel32 and clone can use it; the image looks the same to them
// before and after.
void BitmapData::ensurePixels() const {
    if (released_) const_cast<BitmapData&>(*this).restorePixels(Renderer::get());
}

// Frees the pixels at once while the object lives on as a 0 by 0 image, on which pixel reads give
// 0 and writes are ignored.
void BitmapData::dispose() {
    released_ = false;
    std::vector<uint32_t>().swap(pixels_);
    // Must come before the size is zeroed, so that it gives back the same numbers the constructor
    // held.
    ImageLimits::release(width_, height_);
    width_ = height_ = 0;
    touch();
}

// Of the ways to decode an image only fromFile is bound here; fromBytes, fromSurface and drawOver
// are not.
RT_REFLECT(BitmapData, "BitmapData", "openfl.display.BitmapData") {
    b.ctor<int32_t, int32_t, bool, int32_t>({true, -1})
        .property("width", &BitmapData::get_width)
        .property("height", &BitmapData::get_height)
        .property("rect", &BitmapData::get_rect)
        .method("getPixel32", &BitmapData::getPixel32)
        .method("setPixel32", &BitmapData::setPixel32)
        .method("getPixel", &BitmapData::getPixel)
        .method("setPixel", &BitmapData::setPixel)
        .method("fillRect", &BitmapData::fillRect)
        .method("copyPixels", &BitmapData::copyPixels, {rt::Value(), rt::Value(), false})
        .method("colorTransform", &BitmapData::colorTransform)
        .method("clone", &BitmapData::clone)
        .method("dispose", &BitmapData::dispose)
        .method("lock", &BitmapData::lock)
        .method("unlock", &BitmapData::unlock)
        .staticMethod("fromFile", &BitmapData::fromFile);
}
