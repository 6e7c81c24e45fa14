#pragma once

#include "Canvas.h"

#include <cairo-ft.h>
#include <string>

// A TrueType file opened through FreeType for cairo, so text renders the same on every machine.
class FontFace {
  public:
    // `smooth` false draws hard-edged pixel text.
    explicit FontFace(const std::string& path, bool smooth = true);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Width and ink height of `text` at `size`.
    void measure(Canvas& c, const std::string& text, double size, double& width, double& height) const;
    // Draws `text` with its ink box centred on (cx, cy), filled and outlined.
    void drawCentred(Canvas& c, const std::string& text, double size, double cx, double cy, Colour fill,
                     Colour outline = {}, double line = 0) const;
    // Draws `text` with its baseline starting at (x, y).
    void draw(Canvas& c, const std::string& text, double size, double x, double y, Colour fill,
              Colour outline = {}, double line = 0) const;

  private:
    void select(Canvas& c, double size) const;

    FT_Library library_;
    FT_Face face_;
    cairo_font_face_t* cairoFace_;
    bool smooth_;
};
