/*
 * Collects drawn frames in memory and turns them into one PNG plus its XML atlas. Adding a frame
 * draws it at full size at once and keeps just the box that holds its ink, with the offset needed
 * to put it back. Nothing is placed until write, which finds identical frames, tries a range of
 * sheet widths, and then paints and describes the result. Since write leaves the stored frames
 * unchanged, it can be repeated with another name or folder.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <pugixml.hpp>
#include <stdexcept>

namespace {

// Pads the index to four digits, so "left press" with 3 gives "left press0003"; 16 characters hold
// any int with its sign and terminator.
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
    // The draw callback gets a full-size canvas, so it can use frame coordinates and ignore
    // trimming.
    Canvas full(width, height);
    draw(full, frame);
    int x0, y0, x1, y1;
    full.inkBox(x0, y0, x1, y1);
    // The ink box has inclusive corners, hence the + 1: ink from column 10 to column 19 keeps 10
    // columns.
    auto kept = std::make_unique<Canvas>(x1 - x0 + 1, y1 - y0 + 1);
    // The negative offset moves the first inked pixel to (0, 0) of the smaller canvas.
    cairo_set_source_surface(kept->cr(), full.surface(), -x0, -y0);
    cairo_paint(kept->cr());
    frames_.push_back({name, width, height, x0, y0, std::move(kept)});
}

namespace {

// Compares raw bytes, so the sizes must match first: a's stride times its height sets how much is
// read from both buffers. The flushes finish pending cairo drawing before the memory is read
// directly.
bool samePixels(const Canvas& a, const Canvas& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    cairo_surface_flush(a.surface());
    cairo_surface_flush(b.surface());
    const int stride = cairo_image_surface_get_stride(a.surface());
    return std::equal(cairo_image_surface_get_data(a.surface()),
                      cairo_image_surface_get_data(a.surface()) + size_t(stride) * a.height(),
                      cairo_image_surface_get_data(b.surface()));
}

// One layout result. The places are indexed by frame number, not by packing order, and a frame
// left out of the order stays at (0, 0).
struct Packing {
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> place;
};

// Shelf packing at one sheet width, in the given order.
Packing shelves(const std::vector<SpriteSheet::Frame>& frames, const std::vector<size_t>& order, int width,
                int pad) {
    Packing p{width, 0, std::vector<std::pair<int, int>>(frames.size())};
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Canvas& c = *frames[i].pixels;
        // Opens a new shelf when the frame and its gap don't fit: at width 100 with x at 60, a
        // 45-pixel frame needs 107 and wraps. The x > 0 test stops an empty shelf from being
        // skipped.
        if (x > 0 && x + c.width() + pad > width) x = 0, y += shelf, shelf = 0;
        p.place[i] = {x, y};
        x += c.width() + pad;
        shelf = std::max(shelf, c.height() + pad);
    }
    p.height = y + shelf;
    return p;
}

} // namespace

void SpriteSheet::write(const std::string& dir, const std::string& base) const {
    // A frame drawn the same as an earlier one shares its pixels in the sheet.
    std::vector<size_t> sameAs(frames_.size());
    // Links each duplicate straight to the first frame of its kind, as only frames that stand for
    // themselves are compared. If frames 0, 2 and 5 match, both 2 and 5 point to 0, with no chain
    // to follow.
    for (size_t i = 0; i < frames_.size(); ++i) {
        sameAs[i] = i;
        for (size_t j = 0; j < i && sameAs[i] == i; ++j)
            if (sameAs[j] == j && samePixels(*frames_[i].pixels, *frames_[j].pixels)) sameAs[i] = j;
    }
    // Shelf packing, tallest frames first; ties keep insertion order so the layout is fixed. The
    // sheet width is the one of a range of widths that gives the smallest sheet: the art is held
    // decoded while it is shown, so every unused pixel costs memory.
    std::vector<size_t> order;
    for (size_t i = 0; i < frames_.size(); ++i)
        if (sameAs[i] == i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return frames_[a].pixels->height() > frames_[b].pixels->height();
    });
    // Gap in pixels to the right of and below a frame, which keeps neighbours in the sheet from
    // touching.
    const int pad = 2;
    double area = 0;
    int widest = 0;
    for (size_t i : order) {
        const Frame& f = frames_[i];
        area += double(f.pixels->width() + pad) * (f.pixels->height() + pad);
        widest = std::max(widest, f.pixels->width() + pad);
    }
    // An area of 1,000,000 has a square root of 1000, so widths from 700 to 2500 are tried in
    // steps of 7. The widest frame raises the lower limit, so a frame fits on a shelf at every
    // width tried.
    const int narrowest = std::max(widest, static_cast<int>(std::sqrt(area) * 0.7));
    const int broadest = std::max(narrowest, static_cast<int>(std::sqrt(area) * 2.5));
    Packing best;
    for (int w = narrowest; w <= broadest; w += std::max(1, (broadest - narrowest) / 256)) {
        Packing p = shelves(frames_, order, w, pad);
        // Width 0 means no layout has been kept yet. The strict comparison keeps the narrower
        // sheet on a tie, and the doubles avoid integer overflow in the product.
        if (best.width == 0 || double(p.width) * p.height < double(best.width) * best.height) best = p;
    }
    // The sheet is as wide as its widest shelf.
    int used = 0;
    for (size_t i : order)
        used = std::max(used, best.place[i].first + frames_[i].pixels->width() + pad);
    const int sheetWidth = used;
    std::vector<std::pair<int, int>> place(frames_.size());
    // Duplicates take their place from the first copy, because the packing filled in no entry of
    // their own.
    for (size_t i = 0; i < frames_.size(); ++i)
        place[i] = best.place[sameAs[i]];
    Canvas sheet(sheetWidth, best.height);
    pugi::xml_document doc;
    auto atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (base + ".png").c_str();
    // Runs over the frames in insertion order, so the XML lists duplicates under their own names
    // while their pixels are painted once.
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        if (sameAs[i] == i) {
            cairo_set_source_surface(sheet.cr(), f.pixels->surface(), place[i].first, place[i].second);
            cairo_paint(sheet.cr());
        }
        auto sub = atlas.append_child("SubTexture");
        sub.append_attribute("name") = f.name.c_str();
        sub.append_attribute("x") = place[i].first;
        sub.append_attribute("y") = place[i].second;
        sub.append_attribute("width") = f.pixels->width();
        sub.append_attribute("height") = f.pixels->height();
        const bool trimmed =
            f.trimX || f.trimY || f.pixels->width() != f.frameWidth || f.pixels->height() != f.frameHeight;
        if (trimmed) {
            // The offsets are stored negated: a 160-pixel frame whose ink starts at column 10 gets
            // frameX -10 and frameWidth 160. Frames that lost nothing to trimming leave out these
            // four attributes.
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
