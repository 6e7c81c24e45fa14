#pragma once

#include "Colour.h"

#include <cairo.h>
#include <string>
#include <vector>

// One cairo image surface with the shape helpers every drawing in the pack uses.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Bounding box (inclusive) of the pixels with any coverage; an empty canvas gives one pixel at 0, 0.
    void inkBox(int& x0, int& y0, int& x1, int& y1) const;
    // Writes the surface as PNG; throws on failure, naming the path.
    void savePng(const std::string& path) const;

    // Shapes: the path is filled with `fill`, then outlined with `outline` when `line` > 0.
    void roundRect(double x, double y, double w, double h, double r, Colour fill, Colour outline = {},
                   double line = 0);
    void ellipse(double cx, double cy, double rx, double ry, Colour fill, Colour outline = {},
                 double line = 0);
    void polygon(const std::vector<double>& xy, Colour fill, Colour outline = {}, double line = 0);
    void stroke(const std::vector<double>& xy, Colour colour, double line);
    void verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom);
    void clear(Colour c);

    // The arrow of a note column (0 left, 1 down, 2 up, 3 right), centred on (cx, cy), `size` across.
    void arrow(int column, double cx, double cy, double size, Colour fill, Colour outline, double line);

  private:
    void finish(Colour fill, Colour outline, double line);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
