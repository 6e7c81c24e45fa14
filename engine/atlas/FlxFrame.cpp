#include "engine/atlas/FlxFrame.h"

#include "runtime/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>

void FlxFrame::texturePoint(double fx, double fy, double& tx, double& ty) const {
    double u = fx - offset->x, v = fy - offset->y;
    if (angle == -90) {
        tx = frame->x + (uprightHeight() - v);
        ty = frame->y + u;
    } else if (angle == 90) {
        tx = frame->x + v;
        ty = frame->y + (uprightWidth() - u);
    } else {
        tx = frame->x + u;
        ty = frame->y + v;
    }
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
    inkedBitmap_ = bitmap;
    inkedVersion_ = bitmap ? bitmap->version() : 0;
    double x0 = offset->x, y0 = offset->y, x1 = x0 + uprightWidth(), y1 = y0 + uprightHeight();
    if (!bitmap) {
        inked_.set(x0, y0, x1 - x0, y1 - y0);
        return inked_;
    }
    int minX = INT32_MAX, minY = INT32_MAX, maxX = -1, maxY = -1;
    int limit = std::max(bitmap->get_width(), bitmap->get_height());
    int uw = std::clamp(rt::floatToInt(uprightWidth()), 0, limit);
    int uh = std::clamp(rt::floatToInt(uprightHeight()), 0, limit);
    for (int y = 0; y < uh; ++y)
        for (int x = 0; x < uw; ++x) {
            double tx, ty;
            texturePoint(x0 + x + 0.5, y0 + y + 0.5, tx, ty);
            if (uint32_t(
                    bitmap->getPixel32(rt::floatToInt(std::floor(tx)), rt::floatToInt(std::floor(ty)))) >>
                24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    if (maxX < 0) {
        inked_.set(x0, y0, 0, 0);
        return inked_;
    }
    double l = std::max(x0, x0 + minX - 1), t = std::max(y0, y0 + minY - 1);
    double r = std::min(x1, x0 + maxX + 2), b = std::min(y1, y0 + maxY + 2);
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
