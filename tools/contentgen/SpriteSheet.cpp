#include "SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <pugixml.hpp>
#include <stdexcept>

namespace {

// Bounding box of the pixels with any coverage; an empty frame keeps one pixel.
void visibleBox(cairo_surface_t* s, int& x0, int& y0, int& x1, int& y1) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;
}

std::string frameName(const std::string& prefix, int i) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", i);
    return prefix + digits;
}

} // namespace

void SpriteSheet::addAnimation(const std::string& prefix, int count, int width, int height,
                               const Draw& draw) {
    for (int i = 0; i < count; ++i)
        addFrame(frameName(prefix, i), width, height, draw, i);
}

void SpriteSheet::addFrame(const std::string& name, int width, int height, const Draw& draw, int frame) {
    Canvas full(width, height);
    draw(full, frame);
    int x0, y0, x1, y1;
    visibleBox(full.surface(), x0, y0, x1, y1);
    auto kept = std::make_unique<Canvas>(x1 - x0 + 1, y1 - y0 + 1);
    cairo_set_source_surface(kept->cr(), full.surface(), -x0, -y0);
    cairo_paint(kept->cr());
    frames_.push_back({name, width, height, x0, y0, std::move(kept)});
}

void SpriteSheet::write(const std::string& dir, const std::string& base) const {
    // Shelf packing, tallest frames first; ties keep insertion order so the layout is fixed.
    std::vector<size_t> order(frames_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return frames_[a].pixels->height() > frames_[b].pixels->height();
    });
    const int pad = 2;
    double area = 0;
    int widest = 0;
    for (const Frame& f : frames_) {
        area += double(f.pixels->width() + pad) * (f.pixels->height() + pad);
        widest = std::max(widest, f.pixels->width() + pad);
    }
    const int sheetWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.15)));
    std::vector<std::pair<int, int>> place(frames_.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Canvas& p = *frames_[i].pixels;
        if (x + p.width() + pad > sheetWidth) x = 0, y += shelf, shelf = 0;
        place[i] = {x, y};
        x += p.width() + pad;
        shelf = std::max(shelf, p.height() + pad);
    }
    Canvas sheet(sheetWidth, y + shelf);
    pugi::xml_document doc;
    auto atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (base + ".png").c_str();
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        cairo_set_source_surface(sheet.cr(), f.pixels->surface(), place[i].first, place[i].second);
        cairo_paint(sheet.cr());
        auto sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = f.name.c_str();
        sub.append_attribute("x") = place[i].first;
        sub.append_attribute("y") = place[i].second;
        sub.append_attribute("width") = f.pixels->width();
        sub.append_attribute("height") = f.pixels->height();
        const bool trimmed =
            f.trimX || f.trimY || f.pixels->width() != f.frameWidth || f.pixels->height() != f.frameHeight;
        if (trimmed) {
            sub.append_attribute("frameX") = -f.trimX;
            sub.append_attribute("frameY") = -f.trimY;
            sub.append_attribute("frameWidth") = f.frameWidth;
            sub.append_attribute("frameHeight") = f.frameHeight;
        }
    }
    sheet.savePng(dir + "/" + base + ".png");
    if (!doc.save_file((dir + "/" + base + ".xml").c_str(), "  "))
        throw std::runtime_error(dir + "/" + base + ".xml: cannot write atlas");
}
