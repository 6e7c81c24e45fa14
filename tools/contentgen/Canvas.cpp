/*
 * Draws filled and outlined shapes on one cairo image surface, measures what was drawn and saves
 * it as PNG. The closed shapes build a path and hand it to finish(), which fills, outlines and
 * uses up that path, so nothing is left over for the next shape. Changes to the matrix or the
 * operator are wrapped in save and restore, so callers can set their own transform on cr() and
 * draw shapes under it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>

// The context is created from surface_, which works because the header declares surface_ before
// cr_; members are initialised in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::savePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot write PNG");
}

// Starts with an inside-out box that the first inked pixel turns the right way round. If x1 is
// still -1 at the end, nothing was drawn.
void Canvas::inkBox(int& x0, int& y0, int& x1, int& y1) const {
    cairo_surface_flush(surface_);
    // Rows are stepped by the stride, since cairo may pad them beyond four bytes per pixel.
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so the shift by
        // 24 leaves the coverage on any platform.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;
}

void Canvas::finish(Colour fill, Colour outline, double line) {
    cairo_set_source_rgba(cr_, fill.r, fill.g, fill.b, fill.a);
    if (line > 0) {
        // The plain fill would discard the path, and the outline still needs it. The stroke is
        // centred on the path, so a 6 pixel line reaches 3 pixels outside the shape.
        cairo_fill_preserve(cr_);
        cairo_set_source_rgba(cr_, outline.r, outline.g, outline.b, outline.a);
        cairo_set_line_width(cr_, line);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

void Canvas::roundRect(double x, double y, double w, double h, double r, Colour fill, Colour outline,
                       double line) {
    // A radius above half the shorter side would make the corners overlap: for 170 by 136 the
    // limit is 68.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr_);
    // Only the corners are drawn as arcs; cairo joins each arc to the previous point with a
    // straight line, which gives the sides, and closing the path adds the last one.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
    finish(fill, outline, line);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Colour fill, Colour outline, double line) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A zero scale would make the matrix singular and put the context into an error state, hence
    // the lower limit.
    cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the outline keeps the pen round; under the scaled matrix the line width
    // would be stretched too. The path survives, as it is not part of the saved state.
    cairo_restore(cr_);
    finish(fill, outline, line);
}

void Canvas::polygon(const std::vector<double>& xy, Colour fill, Colour outline, double line) {
    cairo_new_path(cr_);
    // Takes the numbers in pairs and ignores an odd one at the end. Writing i + 1 < size avoids an
    // unsigned underflow on an empty list.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        cairo_line_to(cr_, xy[i], xy[i + 1]);
    cairo_close_path(cr_);
    finish(fill, outline, line);
}

void Canvas::stroke(const std::vector<double>& xy, Colour c, double line) {
    cairo_new_path(cr_);
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        cairo_line_to(cr_, xy[i], xy[i + 1]);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr_, line);
    cairo_stroke(cr_);
}

void Canvas::verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(p);
}

void Canvas::clear(Colour c) {
    cairo_save(cr_);
    // The source operator replaces the pixels, alpha included; with the default operator a
    // transparent colour would change nothing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::arrow(int column, double cx, double cy, double size, Colour fill, Colour outline, double line) {
    // A left-pointing chunky arrow, rotated per column.
    static const double shape[] = {-0.46, 0.0,  -0.02, -0.42, -0.02, -0.16, 0.42,
                                   -0.16, 0.42, 0.16,  -0.02, 0.16,  -0.02, 0.42};
    static const double turn[] = {0, -M_PI / 2, M_PI / 2, M_PI};
    // The mask keeps the index within 0 to 3, so column 5 draws as 1. With y pointing down, -90
    // degrees takes the tip from (-0.46, 0) to (0, 0.46), which is down.
    double c = std::cos(turn[column & 3]), s = std::sin(turn[column & 3]);
    std::vector<double> pts;
    for (size_t i = 0; i + 1 < std::size(shape); i += 2) {
        double x = shape[i] * size, y = shape[i + 1] * size;
        pts.insert(pts.end(), {cx + x * c - y * s, cy + x * s + y * c});
    }
    polygon(pts, fill, outline, line);
}
