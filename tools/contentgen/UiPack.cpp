/*
 * Draws the note skins, splashes, countdown words, ratings and digits in a smooth and a pixel
 * style, and writes the table that names the packs. Animated art is collected in a sprite sheet
 * and packed, while words and the pixel grids are painted on single canvases and saved directly. A
 * lane index from 0 to 3 ties names, directions and colours together throughout. Images saved
 * directly need their folders made beforehand, so the writers run in a set order.
 */
#include "UiPack.h"

#include "FontFace.h"
#include "FontPack.h"
#include "SpriteSheet.h"

#include <cmath>

namespace {

// The three name tables and palette::lanes share one index, so reordering one alone would put the
// wrong art under a name.
const char* const kLaneNames[4] = {"purple", "blue", "green", "red"};
const char* const kDirWords[4] = {"left", "down", "up", "right"};
const char* const kStrumNames[4] = {"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
// File stems of the ratings, matched by index with the words and colours below.
const char* const kRatings[6] = {"sick", "good", "bad", "shit", "wayoff", "miss"};
// Shown words: the file names are the game's, the words on them are ours.
const char* const kRatingWords[6] = {"SICK!", "GOOD", "BAD", "OOF", "WAY OFF", "MISS"};
const Colour kRatingColours[6] = {palette::blue,   palette::green,  palette::gold,
                                  palette::orange, palette::purple, palette::red};

const int kNote = 160; // note frame; the game draws it at 0.7, a 112-pixel lane

void mine(Canvas& c, Colour lane) {
    double cx = kNote / 2.0, cy = kNote / 2.0;
    std::vector<double> star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points 22.5 degrees apart alternate between radius 66 and 44, giving a star with
        // eight spikes.
        double r = i % 2 ? 44 : 66, a = i * M_PI / 8;
        star.insert(star.end(), {cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    c.polygon(star, Colour::hex(0x2A2440), palette::ink, 5);
    // Painted after the star so that the lane colour shows on top of the dark body.
    c.ellipse(cx, cy, 26, 26, lane, palette::ink, 5);
}

void writeNormalSkin(const PackWriter& out) {
    const std::string dir = out.dir("assets/images/custom_ui/ui_packs/normal");
    SpriteSheet notes;
    // The callbacks capture loop variables by reference. That holds because addFrame runs them
    // before it returns and stores only the pixels.
    for (int k = 0; k < 4; ++k) {
        Colour lane = palette::lanes[k];
        std::string name = kLaneNames[k];
        // Single frames spell out the index 0000 themselves, as addFrame uses the name unchanged.
        notes.addFrame(name + "0000", kNote, kNote,
                       [&](Canvas& c, int) { c.arrow(k, 80, 80, 140, lane, palette::ink, 8); });
        notes.addFrame(name + " lift0000", kNote, kNote, [&](Canvas& c, int) {
            c.arrow(k, 80, 80, 140, lane.lighter(0.45), palette::ink, 8);
            c.roundRect(22, 126, 116, 18, 9, palette::white, palette::ink, 5);
        });
        notes.addFrame(name + " nuke0000", kNote, kNote, [&](Canvas& c, int) {
            c.arrow(k, 80, 80, 140, Colour::hex(0x2A2440), lane, 8);
            c.stroke({56, 56, 104, 104}, palette::red, 12);
            c.stroke({56, 104, 104, 56}, palette::red, 12);
        });
        notes.addFrame(name + " mine0000", kNote, kNote, [&](Canvas& c, int) { mine(c, lane); });
        // The bar runs from y -4 to 48 on a frame 44 high, so its top and bottom outlines fall
        // outside and stacked pieces join without a seam.
        notes.addFrame(name + " hold piece0000", 52, 44,
                       [&](Canvas& c, int) { c.roundRect(6, -4, 40, 52, 0, lane, palette::ink, 5); });
        // The purple end cap keeps the spelling the notes look it up by.
        std::string end = k == 0 ? "pruple end hold0000" : name + " hold end0000";
        // The top starts at y -20, outside the frame, so it meets the hold piece with a flat edge;
        // the rounded bottom ends at 58, inside the 64-pixel height.
        notes.addFrame(end, 52, 64,
                       [&](Canvas& c, int) { c.roundRect(6, -20, 40, 78, 20, lane, palette::ink, 5); });

        // Grey of an idle strum arrow, also mixed into the lane colour for the press frames.
        Colour rest = Colour::hex(0x9C98B8);
        notes.addFrame(std::string(kStrumNames[k]) + "0000", kNote, kNote,
                       [&](Canvas& c, int) { c.arrow(k, 80, 80, 140, rest, palette::ink, 8); });
        // The arrow shrinks from 128 to 119 over the four frames, below the resting 140, so it
        // looks pushed in.
        notes.addAnimation(std::string(kDirWords[k]) + " press", 4, kNote, kNote, [&](Canvas& c, int i) {
            c.arrow(k, 80, 80, 128 - i * 3, lane.mix(rest, 0.45), palette::ink, 8);
        });
        // The halo grows from 70 to 82 while its opacity drops from 0.35 to 0.14, and the arrow
        // shrinks from 150 to 141 and loses brightness, so the hit flashes and settles.
        notes.addAnimation(std::string(kDirWords[k]) + " confirm", 4, kNote, kNote, [&](Canvas& c, int i) {
            c.ellipse(80, 80, 70 + i * 4, 70 + i * 4, palette::white.withAlpha(0.35 - i * 0.07));
            c.arrow(k, 80, 80, 150 - i * 3, lane.lighter(0.5 - i * 0.1), palette::white, 8);
        });
    }
    notes.write(dir, "NOTE_assets");
}

void writeSplashes(const std::string& dir) {
    SpriteSheet s;
    for (int variant = 1; variant <= 2; ++variant)
        for (int k = 0; k < 4; ++k) {
            // The first blue variant is looked up with two blanks before "blue".
            std::string prefix = std::string("note impact ") + std::to_string(variant) +
                                 (variant == 1 && k == 1 ? "  " : " ") + kLaneNames[k];
            // addAnimation appends the frame index, so the names run from "note impact 1
            // blue0000" to "note impact 1  blue0003".
            Colour lane = palette::lanes[k];
            s.addAnimation(prefix, 4, 240, 240, [&](Canvas& c, int i) {
                // Runs through 0.25, 0.5, 0.75 and 1, so the first frame already shows an opened
                // burst.
                double t = (i + 1) / 4.0;
                for (int r = 0; r < 8; ++r) {
                    // The second variant is turned by 22.5 degrees, placing its rays halfway
                    // between those of the first.
                    double a = r * M_PI / 4 + (variant == 2 ? M_PI / 8 : 0);
                    // Rays move outward as they shorten: from 45 to 85 on the first frame, from 90
                    // to 100 on the last. That stays within the 120 pixels from centre to edge.
                    double r0 = 30 + 60 * t, r1 = r0 + 40 * (1 - t) + 10;
                    c.stroke({120 + r0 * std::cos(a), 120 + r0 * std::sin(a), 120 + r1 * std::cos(a),
                              120 + r1 * std::sin(a)},
                             lane.lighter(0.3 * t).withAlpha(1 - 0.7 * t), 16 * (1 - t) + 4);
                }
                // The centre flash is fully transparent on the last frame, where t is 1.
                c.ellipse(120, 120, 30 * (1 - t) + 6, 30 * (1 - t) + 6, palette::white.withAlpha(1 - t));
            });
        }
    s.write(dir, "noteSplashes");
}

// Big outlined words: countdown and ratings.
// `side` is the clear margin left and right of the word.
void word(const PackWriter& out, const FontFace& face, const std::string& path, const std::string& text,
          double size, Colour fill, int side = 20) {
    double w, h;
    // The canvas size depends on the text size, so a small throwaway canvas serves for measuring
    // first.
    Canvas probe(8, 8);
    face.measure(probe, text, size, w, h);
    // A word 300 wide gets a canvas of 340 with the default margin. The 40 added to the height
    // leaves room above and below for the outline, which is a twelfth of the text size.
    Canvas c(static_cast<int>(w) + 2 * side, static_cast<int>(h) + 40);
    face.drawCentred(c, text, size, c.width() / 2.0, c.height() / 2.0, fill, palette::ink, size / 12);
    c.savePng(out.root() + "/" + path);
}

// Pixel-art words: drawn small without smoothing; the game scales them six times.
void pixelWord(const PackWriter& out, const FontFace& face, const std::string& path, const std::string& text,
               double size, Colour fill, int side = 2) {
    double w, h;
    Canvas probe(8, 8);
    face.measure(probe, text, size, w, h);
    Canvas c(static_cast<int>(w) + 2 * side, static_cast<int>(h) + 4);
    // Ink goes down first and the fill one pixel up and to the left of it, so the ink shows as a
    // shadow at the lower right.
    face.drawCentred(c, text, size, c.width() / 2.0, c.height() / 2.0, palette::ink);
    face.drawCentred(c, text, size, c.width() / 2.0 - 1, c.height() / 2.0 - 1, fill);
    c.savePng(out.root() + "/" + path);
}

void writeWords(const PackWriter& out, const FontFace& face, const FontFace& pixelFace) {
    // The words are saved by plain path, not through the PackWriter methods that make folders, so
    // these two are created here. The smooth pack's folder, and assets/images above it, must exist
    // already.
    out.dir("assets/images/custom_ui/ui_packs/pixel");
    out.dir("assets/images/judgements/normal");
    const std::pair<const char*, const char*> count[] = {{"ready", "READY?"}, {"set", "SET!"}, {"go", "GO!"}};
    // Each countdown word is saved twice, in the shared image folder and in the normal pack.
    for (auto& [file, text] : count) {
        word(out, face, std::string("assets/images/") + file + ".png", text, 150, palette::gold);
        word(out, face, std::string("assets/images/custom_ui/ui_packs/normal/") + file + ".png", text, 150,
             palette::gold);
    }
    // The stems don't all follow the words: GO! is stored as date-pixel.
    const std::pair<const char*, const char*> pixelCount[] = {
        {"ready-pixel", "READY?"}, {"set-pixel", "SET!"}, {"date-pixel", "GO!"}};
    for (auto& [file, text] : pixelCount)
        pixelWord(out, pixelFace, std::string("assets/images/custom_ui/ui_packs/pixel/") + file + ".png",
                  text, 22, palette::gold);
    // The rating pop-up may stand at the screen's left edge (the newer judgement place), drifting
    // left and zoomed with the beat about the screen's middle: a wide side margin keeps the word
    // on screen, and keeps it centred where the pop-up is centred.
    const int ratingSide = 56, pixelRatingSide = 5;
    for (int r = 0; r < 6; ++r) {
        for (const char* folder :
             {"assets/images/custom_ui/ui_packs/normal/", "assets/images/judgements/normal/"})
            word(out, face, std::string(folder) + kRatings[r] + ".png", kRatingWords[r], 110,
                 kRatingColours[r], ratingSide);
        // Both styles go into judgements/normal, where the -pixel suffix keeps the second from
        // overwriting the first.
        for (const char* folder :
             {"assets/images/custom_ui/ui_packs/pixel/", "assets/images/judgements/normal/"})
            pixelWord(out, pixelFace, std::string(folder) + kRatings[r] + "-pixel.png", kRatingWords[r], 14,
                      kRatingColours[r], pixelRatingSide);
    }
    // Digits are separate images, so a number of any length can be put together from them.
    for (int n = 0; n < 10; ++n) {
        std::string d = std::to_string(n);
        word(out, face, "assets/images/num" + d + ".png", d, 120, palette::cream);
        word(out, face, "assets/images/custom_ui/ui_packs/normal/num" + d + ".png", d, 120, palette::cream);
        pixelWord(out, pixelFace, "assets/images/custom_ui/ui_packs/pixel/num" + d + "-pixel.png", d, 12,
                  palette::cream);
    }
}

// Sheets cut into fixed cells by frame number.
void writePixelSkin(const PackWriter& out) {
    const std::string dir = out.dir("assets/images/custom_ui/ui_packs/pixel");
    auto pixelArrow = [](Canvas& c, int column, double cx, double cy, double size, Colour fill) {
        // Antialiasing is off so that edges stay hard and no half-transparent pixels are there to
        // be scaled up.
        cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
        c.arrow(column, cx, cy, size, fill, palette::ink, 1);
    };
    // Four lanes across and eight states down in 17-pixel cells, 68 by 136 in total. The cell at
    // column 1, row 2 starts at (17, 34), so changing a cell size here moves the art of later
    // frames.
    Canvas arrows(17 * 4, 17 * 8);
    Colour rest = Colour::hex(0x9C98B8);
    for (int row = 0; row < 8; ++row)
        for (int k = 0; k < 4; ++k) {
            // Half of 17 is 8.5, which puts the centre in the middle of the cell's centre pixel.
            double cx = k * 17 + 8.5, cy = row * 17 + 8.5;
            Colour lane = palette::lanes[k];
            // The rows mirror the smooth skin: idle grey, the plain note, a smaller dulled arrow
            // as when pressed, and a larger bright one as when confirmed. After a lighter arrow
            // come the lift with its white bar, the mine as a dark disc, and a dark arrow.
            switch (row) {
            case 0:
                pixelArrow(arrows, k, cx, cy, 15, rest);
                break;
            case 1:
                pixelArrow(arrows, k, cx, cy, 15, lane);
                break;
            case 2:
                pixelArrow(arrows, k, cx, cy, 13, lane.mix(rest, 0.5));
                break;
            case 3:
                pixelArrow(arrows, k, cx, cy, 16, lane.lighter(0.5));
                break;
            case 4:
                pixelArrow(arrows, k, cx, cy, 15, lane.lighter(0.25));
                break;
            case 5:
                pixelArrow(arrows, k, cx, cy, 15, lane.lighter(0.45));
                // Covers rows 13 to 15 of the cell, leaving the last row clear of the cell
                // beneath.
                arrows.roundRect(k * 17 + 3, row * 17 + 13, 11, 3, 0, palette::white);
                break;
            case 6:
                arrows.ellipse(cx, cy, 6, 6, Colour::hex(0x2A2440), lane, 2);
                break;
            default:
                pixelArrow(arrows, k, cx, cy, 15, Colour::hex(0x2A2440));
                break;
            }
        }
    arrows.savePng(dir + "/arrows-pixels.png");
    // Cells of 7 by 6: the upper row holds the hold pieces, the lower row the end caps.
    Canvas ends(7 * 4, 6 * 2);
    cairo_set_antialias(ends.cr(), CAIRO_ANTIALIAS_NONE);
    for (int k = 0; k < 4; ++k) {
        // Fills the full cell height so that repeated pieces leave no gap.
        ends.roundRect(k * 7 + 1, 0, 5, 6, 0, palette::lanes[k]);
        ends.roundRect(k * 7 + 1, 6, 5, 4, 0, palette::lanes[k]);
        // One narrower pixel row below the four full ones rounds off the cap; the last row stays
        // empty.
        ends.roundRect(k * 7 + 2, 10, 3, 1, 0, palette::lanes[k]);
    }
    ends.savePng(dir + "/arrowEnds.png");
    // The pixel pack gets the same splash sheet as the normal one, drawn a second time.
    writeSplashes(dir);
}

void writeTable(const PackWriter& out) {
    // The builder's document owns the memory behind the strings and members, so it must live until
    // the table has been written.
    JsonBuilder j;
    auto table = j.object();
    auto entry = [&](const char* uses, bool pixel) {
        auto e = j.object();
        j.set(e, "uses", uses);
        j.set(e, "isPixel", pixel);
        j.set(e, "builtInJudgement", false);
        return e;
    };
    // "default" and "normal" are two keys for the same pack; only "pixel" sets isPixel.
    j.set(table, "default", entry("normal", false));
    j.set(table, "normal", entry("normal", false));
    j.set(table, "pixel", entry("pixel", true));
    out.json("assets/images/custom_ui/ui_packs/ui.json", table);
}

} // namespace

void writeUiPack(const PackWriter& out) {
    FontFace face(fonts::kSansBold);
    FontFace pixelFace(fonts::kSansBold, false);
    // The normal skin and splashes come before the words because they create ui_packs/normal,
    // which writeWords fills but doesn't make.
    writeNormalSkin(out);
    writeSplashes(out.dir("assets/images/custom_ui/ui_packs/normal"));
    writeWords(out, face, pixelFace);
    writePixelSkin(out);
    writeTable(out);
}
