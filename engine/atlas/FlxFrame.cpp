#include "engine/atlas/FlxFrame.h"

#include "runtime/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Texture pixel of a frame point, with the frame's fields already read.
struct TextureMap {
    double offsetX, offsetY, frameX, frameY, uprightW, uprightH;
    int32_t angle;
    void apply(double fx, double fy, double& tx, double& ty) const {
        double u = fx - offsetX, v = fy - offsetY;
        if (angle == -90) {
            tx = frameX + (uprightH - v);
            ty = frameY + u;
        } else if (angle == 90) {
            tx = frameX + v;
            ty = frameY + (uprightW - u);
        } else {
            tx = frameX + u;
            ty = frameY + v;
        }
    }
};
TextureMap mapOf(const FlxFrame& f) {
    return {f.offset->x, f.offset->y, f.frame->x, f.frame->y, f.uprightWidth(), f.uprightHeight(), f.angle};
}
} // namespace

void FlxFrame::texturePoint(double fx, double fy, double& tx, double& ty) const {
    mapOf(*this).apply(fx, fy, tx, ty);
}

void FlxFrame::texturePoints(const double (&fx)[4], const double (&fy)[4], double (&tx)[4],
                             double (&ty)[4]) const {
    const TextureMap map = mapOf(*this);
    for (int i = 0; i < 4; ++i)
        map.apply(fx[i], fy[i], tx[i], ty[i]);
}

rt::Ref<BitmapData> FlxFrame::paint() const {
    // Sizes and offsets come from content: they become Ints by the 32-bit rule, never by a cast that
    // overflows, and the image's own size check refuses what is too large.
    auto out = rt::make<BitmapData>(rt::floatToInt(sourceSize->x), rt::floatToInt(sourceSize->y), true, 0);
    if (!parent || !parent->bitmap) return out;
    const BitmapData& src = *parent->bitmap;
    int x0 = rt::floatToInt(offset->x), y0 = rt::floatToInt(offset->y);
    int uw = int(uprightWidth()), uh = int(uprightHeight()); // within the image (clipped when added)
    for (int y = 0; y < uh; ++y)
        for (int x = 0; x < uw; ++x) {
            double tx, ty;
            texturePoint(double(x0) + x + 0.5, double(y0) + y + 0.5, tx, ty);
            out->setPixel32(rt::wrappingAdd(x0, x), rt::wrappingAdd(y0, y),
                            src.getPixel32(rt::floatToInt(std::floor(tx)), rt::floatToInt(std::floor(ty))));
        }
    return out;
}

const FlxRect& FlxFrame::inkedBounds() {
    const BitmapData* bitmap = parent ? parent->bitmap.get() : nullptr;
    if (bitmap == inkedBitmap_ && bitmap && bitmap->version() == inkedVersion_) return inked_;
    // An image whose copy lives only on the GPU is not read back for this (the whole frame draws the
    // same picture); nothing is cached, so the scan happens once the copy is back.
    if (bitmap && bitmap->pixelsReleased()) {
        inked_.set(offset->x, offset->y, uprightWidth(), uprightHeight());
        inkedBitmap_ = nullptr;
        return inked_;
    }
    inkedBitmap_ = bitmap;
    inkedVersion_ = bitmap ? bitmap->version() : 0;
    double x0 = offset->x, y0 = offset->y, x1 = x0 + uprightWidth(), y1 = y0 + uprightHeight();
    if (!bitmap) {
        inked_.set(x0, y0, x1 - x0, y1 - y0);
        return inked_;
    }
    // Scanned in the texture, row by row over the stored region, and the inked box then turned
    // upright: the first draw of a large frame must not cost a lookup per pixel.
    const int64_t bw = bitmap->get_width(), bh = bitmap->get_height();
    const int64_t fx = rt::floatToInt(std::floor(frame->x)), fy = rt::floatToInt(std::floor(frame->y));
    const int64_t w = std::clamp<int64_t>(rt::floatToInt(frame->width), 0, std::max(bw, bh));
    const int64_t h = std::clamp<int64_t>(rt::floatToInt(frame->height), 0, std::max(bw, bh));
    int64_t minC = INT64_MAX, minR = INT64_MAX, maxC = -1, maxR = -1; // relative to the region
    const uint32_t* pixels = bitmap->data();
    for (int64_t row = std::max<int64_t>(fy, 0); row < std::min(fy + h, bh); ++row) {
        const uint32_t* line = pixels + row * bw;
        for (int64_t col = std::max<int64_t>(fx, 0); col < std::min(fx + w, bw); ++col)
            if (line[col] >> 24) {
                minC = std::min(minC, col - fx), maxC = std::max(maxC, col - fx);
                minR = std::min(minR, row - fy), maxR = std::max(maxR, row - fy);
            }
    }
    if (maxC < 0) {
        inked_.set(x0, y0, 0, 0);
        return inked_;
    }
    // Texture cell (c, r) of the region shows upright pixel (c, r) unturned, (r, w - 1 - c) when
    // stored turned clockwise (-90) and (h - 1 - r, c) when turned the other way.
    int64_t minX = minC, maxX = maxC, minY = minR, maxY = maxR;
    if (angle == -90) minX = minR, maxX = maxR, minY = w - 1 - maxC, maxY = w - 1 - minC;
    if (angle == 90) minX = h - 1 - maxR, maxX = h - 1 - minR, minY = minC, maxY = maxC;
    double l = std::max(x0, x0 + double(minX) - 1), t = std::max(y0, y0 + double(minY) - 1);
    double r = std::min(x1, x0 + double(maxX) + 2), b = std::min(y1, y0 + double(maxY) + 2);
    inked_.set(l, t, r - l, b - t);
    return inked_;
}

RT_REFLECT(FlxFrame, "FlxFrame", "flixel.graphics.frames.FlxFrame") {
    b.field("name", &FlxFrame::name)
        .field("parent", &FlxFrame::parent)
        .field("frame", &FlxFrame::frame)
        .field("offset", &FlxFrame::offset)
        .field("sourceSize", &FlxFrame::sourceSize)
        .field("angle", &FlxFrame::angle)
        .field("flipX", &FlxFrame::flipX)
        .field("flipY", &FlxFrame::flipY)
        .field("duration", &FlxFrame::duration)
        .method("paint", &FlxFrame::paint);
}
