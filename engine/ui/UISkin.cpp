/*
 * Paints widget images pixel by pixel and keeps each under a key made of its kind and size. The
 * public methods clamp the size first, build the key from the clamped size and pass cached() a
 * painter that runs only when the key is new. Frames lie side by side in one bitmap, so frame f
 * starts at x = f * width. Since later requests get the same bitmap, painting into a returned one
 * changes it for other widgets of that size.
 */
#include "engine/ui/UISkin.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr uint32_t kOutline = 0xFF505050;
constexpr uint32_t kHoverOutline = 0xFF2F6FC0;
constexpr uint32_t kFace = 0xFFDCDCDC;
constexpr uint32_t kHoverFace = 0xFFECF2FA;
constexpr uint32_t kPressedFace = 0xFFB4B9C0;
constexpr uint32_t kPanelFace = 0xFF3E434C;
constexpr uint32_t kPanelOutline = 0xFF1A1C20;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kMark = 0xFF1E6E2E;
constexpr uint32_t kGlyph = 0xFF1E1E1E;

// Painted images by kind and size, shared by every widget of that size (the renderer batches
// sprites that share one). Kept for the run: a handful of small images.
rt::Ref<BitmapData> cached(const std::string& key, const std::function<rt::Ref<BitmapData>()>& paint) {
    // The map is allocated once and not deleted, so no static destructor releases the bitmaps at
    // exit.
    static auto* cache = new std::map<std::string, rt::Ref<BitmapData>>();
    auto it = cache->find(key);
    if (it != cache->end()) return it->second;
    auto image = paint();
    cache->emplace(key, image);
    return image;
}

void fill(BitmapData& b, int x0, int y0, int w, int h, uint32_t c) {
    // The rectangle is clipped to the whole bitmap, not to one frame: a width that runs past a
    // frame's edge paints into the next frame.
    for (int y = std::max(0, y0); y < std::min(b.get_height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(b.get_width(), x0 + w); ++x)
            b.setPixel32(x, y, int32_t(c));
}

void outline(BitmapData& b, int x0, int y0, int w, int h, uint32_t c) {
    // The four edges lie inside the rectangle: with x0 = 5 and w = 10 the right edge is column 14.
    fill(b, x0, y0, w, 1, c);
    fill(b, x0, y0 + h - 1, w, 1, c);
    fill(b, x0, y0, 1, h, c);
    fill(b, x0 + w - 1, y0, 1, h, c);
}

// A face that darkens a little towards the bottom, with a one-pixel outline.
void box(BitmapData& b, int x0, int w, int h, uint32_t face, uint32_t line) {
    for (int y = 1; y < h - 1; ++y) {
        // With h = 20 the factor falls from about 0.996 at y = 1 to 0.92 at y = 18, so a channel
        // of 220 ends at 202.
        double shade = 1.0 - 0.08 * y / std::max(1, h - 2);
        uint32_t c = 0xFF000000;
        // Red, green and blue are scaled one by one, while alpha stays at 0xFF from the starting
        // value.
        for (int shift = 0; shift < 24; shift += 8)
            c |= uint32_t(std::lround(((face >> shift) & 0xFF) * shade)) << shift;
        fill(b, x0 + 1, y, w - 2, 1, c);
    }
    outline(b, x0, 0, w, h, line);
}

} // namespace

rt::Ref<BitmapData> UISkin::button(int32_t w, int32_t h) {
    // Clamping comes before the key is built, so requests for 1x1 and 4x4 share one image.
    w = std::max(w, 4);
    h = std::max(h, 4);
    return cached("button" + std::to_string(w) + "x" + std::to_string(h), [w, h] {
        auto b = rt::make<BitmapData>(w * 4, h, true, 0);
        box(*b, 0, w, h, kFace, kOutline);
        box(*b, w, w, h, kHoverFace, kHoverOutline);
        box(*b, 2 * w, w, h, kPressedFace, kOutline);
        // An open tab: the panel's face, open at the bottom where it meets the panel.
        fill(*b, 3 * w, 0, w, h, kPanelFace);
        fill(*b, 3 * w, 0, w, 1, kPanelOutline);
        fill(*b, 3 * w, 0, 1, h, kPanelOutline);
        fill(*b, 4 * w - 1, 0, 1, h, kPanelOutline);
        return b;
    });
}

rt::Ref<BitmapData> UISkin::panel(int32_t w, int32_t h) {
    w = std::max(w, 2);
    h = std::max(h, 2);
    return cached("panel" + std::to_string(w) + "x" + std::to_string(h), [w, h] {
        auto b = rt::make<BitmapData>(w, h, true, int32_t(kPanelFace));
        outline(*b, 0, 0, w, h, kPanelOutline);
        return b;
    });
}

rt::Ref<BitmapData> UISkin::field(int32_t w, int32_t h) {
    w = std::max(w, 4);
    h = std::max(h, 4);
    return cached("field" + std::to_string(w) + "x" + std::to_string(h), [w, h] {
        auto b = rt::make<BitmapData>(w * 2, h, true, int32_t(kWhite));
        outline(*b, 0, 0, w, h, kOutline);
        outline(*b, w, 0, w, h, kHoverOutline);
        // A second ring one pixel further in makes the focused outline two pixels thick.
        outline(*b, w + 1, 1, w - 2, h - 2, kHoverOutline);
        return b;
    });
}

rt::Ref<BitmapData> UISkin::checkBox(int32_t size) {
    size = std::max(size, 6);
    return cached("check" + std::to_string(size), [size] {
        auto b = rt::make<BitmapData>(size * 2, size, true, int32_t(kWhite));
        outline(*b, 0, 0, size, size, kOutline);
        outline(*b, size, 0, size, size, kHoverOutline);
        return b;
    });
}

rt::Ref<BitmapData> UISkin::checkMark(int32_t size) {
    size = std::max(size, 6);
    return cached("mark" + std::to_string(size), [size] {
        // A tick: a short stroke down to the lower third, then a long one up to the right.
        auto b = rt::make<BitmapData>(size, size, true, 0);
        double s = size;
        auto stroke = [&](double x0, double y0, double x1, double y1) {
            // Two steps per pixel of the longer axis leave no gaps. At size 20 the first stroke
            // spans 4 by 4.4 pixels, giving 9 steps; the minimum size of 6 keeps steps above zero
            // for the division below.
            int steps = int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2));
            for (int i = 0; i <= steps; ++i) {
                double t = double(i) / steps;
                int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
                fill(*b, x - 1, y - 1, 2, 2, kMark);
            }
        };
        stroke(s * 0.22, s * 0.52, s * 0.42, s * 0.74);
        stroke(s * 0.42, s * 0.74, s * 0.80, s * 0.24);
        return b;
    });
}

rt::Ref<BitmapData> UISkin::stepButton(int32_t size, int32_t sign) {
    size = std::max(size, 6);
    // Only a sign above zero gives a plus; zero shares the minus image and its key.
    return cached((sign > 0 ? "plus" : "minus") + std::to_string(size), [size, sign] {
        auto b = rt::make<BitmapData>(size * 3, size, true, 0);
        const uint32_t faces[] = {kFace, kHoverFace, kPressedFace};
        const uint32_t lines[] = {kOutline, kHoverOutline, kOutline};
        // At size 16, arm is 4 and mid is 8, so the bar covers columns 4 to 11 in rows 7 and 8.
        // The minimum of 2 keeps the glyph visible at the smallest sizes.
        int arm = std::max(2, size / 4), mid = size / 2;
        for (int f = 0; f < 3; ++f) {
            box(*b, f * size, size, size, faces[f], lines[f]);
            fill(*b, f * size + mid - arm, mid - 1, 2 * arm, 2, kGlyph);
            if (sign > 0) fill(*b, f * size + mid - 1, mid - arm, 2, 2 * arm, kGlyph);
        }
        return b;
    });
}
