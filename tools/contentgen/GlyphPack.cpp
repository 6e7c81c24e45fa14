/*
 * Builds the alphabet sprite sheet from a list of glyphs. The list pairs a frame-name prefix with
 * the text to draw and a weight; the main loop measures that text, sizes a padded frame around it
 * and adds a three-frame animation. Letters, digits and signs go through FontFace, while the
 * arrows and the heart are drawn as shapes. The sheet is written once, after the last glyph has
 * been added.
 */
#include "GlyphPack.h"

#include "FontFace.h"
#include "FontPack.h"
#include "SpriteSheet.h"

#include <cmath>
#include <vector>

namespace {

// Prefix and text differ where the name spells a sign out: "comma" draws a comma, and "down arrow"
// carries the key "da".
struct Glyph {
    std::string prefix; // frame-name prefix the letter sprites look up
    std::string text;   // what to draw; "la", "ra", "ua", "da" and "heart" are pictures
    bool bold;
};

std::vector<Glyph> glyphs() {
    std::vector<Glyph> g;
    for (char c = 'A'; c <= 'Z'; ++c) {
        // The offset from 'A' is moved to 'a': for 'C' it is 2, which gives 'c'.
        std::string up(1, c), low(1, char(c - 'A' + 'a'));
        g.push_back({up + " bold", up, true});
        g.push_back({up + " capital", up, false});
        g.push_back({low + " lowercase", low, false});
    }
    for (char c = '0'; c <= '9'; ++c) {
        std::string d(1, c);
        g.push_back({d + " bold", d, true});
        g.push_back({d, d, false});
    }
    // Named symbols, bold then plain.
    const std::pair<const char*, const char*> named[] = {{"exclamation point", "!"},
                                                         {"apostraphie", "'"},
                                                         {"comma", ","},
                                                         {"period", "."},
                                                         {"fs", "/"},
                                                         {"question mark", "?"},
                                                         {"bs", "\\"},
                                                         {"down arrow", "da"},
                                                         {"heart", "heart"},
                                                         {"left arrow", "la"},
                                                         {"right arrow", "ra"},
                                                         {"up arrow", "ua"}};
    for (auto& [name, text] : named) {
        g.push_back({std::string(name) + " bold", text, true});
        g.push_back({name, text, false});
    }
    // The double quote stands outside the tables because its names follow neither pattern: "quote"
    // when bold, the sign itself when plain.
    g.push_back({"quote", "\"", true});
    g.push_back({"\"", "\"", false});
    for (const char* s : {"-", "+", "_", "#", "$", "%", "&", "(", ")", "*", ":",
                          ";", "<", "=", ">", "@", "[", "]", "^", "|", "~"}) {
        g.push_back({std::string(s) + " bold", s, true});
        g.push_back({s, s, false});
    }
    return g;
}

bool isPicture(const std::string& t) {
    return t == "la" || t == "ra" || t == "ua" || t == "da" || t == "heart";
}

void drawPicture(Canvas& c, const std::string& t, double size, Colour fill, Colour outline, double jitter) {
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    if (t == "heart") {
        // At size 60, r is 15.6. Two circles make the lobes, and a triangle reaching 1.9 r below
        // the centre makes the point.
        double r = size * 0.26;
        c.ellipse(cx - r * 0.9, cy - r * 0.4, r, r, fill, outline, 5);
        c.ellipse(cx + r * 0.9, cy - r * 0.4, r, r, fill, outline, 5);
        c.polygon({cx - r * 1.85, cy - r * 0.1, cx + r * 1.85, cy - r * 0.1, cx, cy + r * 1.9}, fill, outline,
                  5);
        // The triangle's upper edge crosses the lobes, so slightly smaller circles without an
        // outline paint over it.
        c.ellipse(cx - r * 0.9, cy - r * 0.4, r - 2.5, r - 2.5, fill);
        c.ellipse(cx + r * 0.9, cy - r * 0.4, r - 2.5, r - 2.5, fill);
        return;
    }
    // Whatever is not matched becomes column 3, so "ra" needs no test of its own; the heart has
    // already returned.
    int column = t == "la" ? 0 : t == "da" ? 1 : t == "ua" ? 2 : 3;
    c.arrow(column, cx, cy + jitter, size * 0.8, fill, outline, 5);
}

} // namespace

void writeGlyphPack(const PackWriter& out) {
    FontFace face(fonts::kSansBold);
    SpriteSheet sheet;
    // Bold lines stand 60 pixels apart in the title intro and carry labels of twenty-odd letters on
    // the options page: the letters fit under 52 pixels and about 43 pixels a letter.
    const double boldSize = 60, plainSize = 60;
    for (const Glyph& g : glyphs()) {
        double size = g.bold ? boldSize : plainSize;
        Colour fill = g.bold ? palette::cream : palette::ink;
        Colour outline = g.bold ? palette::ink : palette::white;
        double line = g.bold ? 4.5 : 2.0;
        double w, h;
        {
            // Measuring needs a cairo context, so a tiny throwaway canvas lends one. A picture has
            // no font metrics and takes 0.8 of the size: 48 pixels at 60.
            Canvas probe(8, 8);
            if (isPicture(g.text))
                w = h = size * 0.8;
            else
                face.measure(probe, g.text, size, w, h);
        }
        const int pad = g.bold ? 6 : 8;
        // Rounding up keeps the last fraction of a pixel: bold ink 31.2 wide gets a frame of 32 +
        // 12 = 44.
        int fw = static_cast<int>(std::ceil(w)) + pad * 2, fh = static_cast<int>(std::ceil(h)) + pad * 2;
        // Three frames that wobble by a pixel, so the text looks alive when it loops.
        sheet.addAnimation(g.prefix, 3, fw, fh, [&](Canvas& c, int i) {
            // The offsets (jx, jy) are (0, 0), (1, -0.5) and (-0.5, 1) for frames 0, 1 and 2.
            double jx = (i == 1) - (i == 2) * 0.5, jy = (i == 2) - (i == 1) * 0.5;
            if (isPicture(g.text))
                drawPicture(c, g.text, size, g.bold ? palette::gold : palette::ink, outline, jy);
            else
                face.drawCentred(c, g.text, size, fw / 2.0 + jx, fh / 2.0 + jy, fill, outline, line);
        });
    }
    sheet.write(out.dir("assets/images"), "alphabet");
}
