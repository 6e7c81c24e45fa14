/*
 * Opens a font file through FreeType, wraps it as a cairo font face and renders text with it on a
 * Canvas. Measuring and drawing both go through select first, so they work with the same size and
 * hinting. drawCentred turns an ink box into a baseline start and leaves the painting to draw.
 */
#include "FontFace.h"

#include <stdexcept>

FontFace::FontFace(const std::string& path, bool smooth) : smooth_(smooth) {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library_, path.c_str(), 0, &face_)) throw std::runtime_error(path + ": cannot open font");
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
}

FontFace::~FontFace() {
    // Released in reverse order of creation: the cairo face uses the FreeType face, which belongs
    // to the library.
    cairo_font_face_destroy(cairoFace_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void FontFace::select(Canvas& c, double size) const {
    cairo_set_font_face(c.cr(), cairoFace_);
    cairo_set_font_size(c.cr(), size);
    cairo_font_options_t* o = cairo_font_options_create();
    // Without hinting, shapes and advances are not rounded to whole pixels, so text grows smoothly
    // with its size.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, smooth_ ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(c.cr(), o);
    cairo_font_options_destroy(o);
}

void FontFace::measure(Canvas& c, const std::string& text, double size, double& width, double& height) const {
    select(c, size);
    cairo_text_extents_t e;
    cairo_text_extents(c.cr(), text.c_str(), &e);
    width = e.width;
    height = e.height;
}

void FontFace::draw(Canvas& c, const std::string& text, double size, double x, double y, Colour fill,
                    Colour outline, double line) const {
    select(c, size);
    cairo_t* cr = c.cr();
    cairo_set_antialias(cr, smooth_ ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (line > 0) {
        // Outline first and wide, so the fill keeps the letter shapes crisp.
        cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, outline.a);
        // The stroke straddles the letter edge and the fill covers its inner half: a line of 4.5
        // is stroked 9 wide to leave 4.5 showing.
        cairo_set_line_width(cr, line * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
    cairo_fill(cr);
}

void FontFace::drawCentred(Canvas& c, const std::string& text, double size, double cx, double cy, Colour fill,
                           Colour outline, double line) const {
    select(c, size);
    cairo_text_extents_t e;
    cairo_text_extents(c.cr(), text.c_str(), &e);
    // With x_bearing 2, width 20 and cx 50 the text starts at 38, so its ink spans 40 to 60.
    draw(c, text, size, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2, fill, outline, line);
}
