#pragma once

#include "engine/render/ImageLimits.h"

#include "engine/core/FlxPoint.h"
#include "engine/core/FlxRect.h"
#include "engine/render/ColorTransform.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;
class Renderer;

// A CPU image of 0xAARRGGBB pixels (straight alpha). Painting bumps `version`, which makes the
// renderer upload it again before the next draw.
class BitmapData : public rt::Object {
    RT_CLASS(BitmapData)
  public:
    BitmapData(int32_t width, int32_t height, bool transparent = true, int32_t fillColor = -1);
    // The largest side a drawn image (a text field, a transition) is clamped to.
    static constexpr int32_t maxSide = int32_t(ImageLimits::kMaxSide);
    ~BitmapData() override;

    // PNG only; throws naming the file when it cannot be decoded or its header declares a size over
    // ImageLimits (checked before decoding). A new image over the limits throws too. An image the
    // budget of images held cannot take is one log line and a blank 1 by 1 image.
    static rt::Ref<BitmapData> fromFile(const std::string& path);
    static rt::Ref<BitmapData> fromBytes(const std::vector<uint8_t>& bytes, const std::string& name);
    static rt::Ref<BitmapData> fromSurface(SDL_Surface* surface);
    // The log line of a load the budget refused, and the blank image shown instead.
    static rt::Ref<BitmapData> refusedByBudget(const std::string& name,
                                               const ImageLimits::OverBudget& refused);
    // A shared opaque white pixel: the texture of solid fills.
    static BitmapData& white();

    int32_t get_width() const { return width_; }
    int32_t get_height() const { return height_; }
    bool transparent() const { return transparent_; }
    rt::Ref<FlxRect> get_rect() const { return FlxRect::get(0, 0, width_, height_); }

    int32_t getPixel32(int32_t x, int32_t y) const;
    void setPixel32(int32_t x, int32_t y, int32_t color);
    int32_t getPixel(int32_t x, int32_t y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel(int32_t x, int32_t y, int32_t color);
    void fillRect(FlxRect* rect, int32_t color);
    // Copies a rectangle of source to destPoint. With alphaBitmap, each source alpha is multiplied by
    // the mask's alpha at alphaPoint + (offset in the rectangle); with mergeAlpha the result is blended
    // over what is here, else it replaces it.
    void copyPixels(BitmapData* source, FlxRect* sourceRect, FlxPoint* destPoint, BitmapData* alphaBitmap,
                    FlxPoint* alphaPoint, bool mergeAlpha);
    void colorTransform(FlxRect* rect, ColorTransform* transform);
    // Blends source over this image at an offset, each source pixel first through the transform.
    void drawOver(const BitmapData& source, int32_t dx, int32_t dy,
                  const ColorTransform* transform = nullptr);
    rt::Ref<BitmapData> clone() const;
    void dispose();
    void lock() {}
    void unlock() {}

    const uint32_t* data() const {
        ensurePixels();
        return pixels_.data();
    }
    uint32_t* data() {
        ensurePixels();
        return pixels_.data();
    }
    // Marks the pixels changed after writing through data().
    void touch() { ++version_; }
    uint64_t version() const { return version_; }

    // The renderer's handle for the uploaded copy; owned by the renderer.
    struct GpuTexture;
    GpuTexture* gpu = nullptr;
    uint64_t gpuVersion = 0;

    // A decoded file image is only drawn, as a rule: once uploaded its CPU copy is dropped, and the
    // first CPU read or write after that brings it back from the GPU and keeps it from then on.
    bool releaseAfterUpload = false;
    void releasePixels();
    bool pixelsReleased() const { return released_; }
    // Reads a released copy back from the renderer that holds the texture.
    void restorePixels(Renderer& from);

  private:
    int32_t width_;
    int32_t height_;
    bool transparent_;
    void ensurePixels() const;
    mutable bool released_ = false;
    mutable std::vector<uint32_t> pixels_;
    uint64_t version_ = 1;
};

// Source-over blend of two straight-alpha pixels.
uint32_t blendOver(uint32_t dst, uint32_t src);
