/*
 * Draws the menu, dialogue and stage art in code and writes it as PNG files, sprite sheets, JSON
 * tables and one stage script. A single font face is opened at the end of the file and handed to
 * the writers that draw words, mostly through wordFrame, which measures a text, sizes its frame
 * and adds the animation. Backdrops and the skyline take their scatter from Rng objects with fixed
 * seeds, so the number and order of draws decide the picture. Each writer builds its own sheets
 * and names its own output folders; the writers pass nothing to one another.
 */
#include "MenuPack.h"

#include "FontFace.h"
#include "FontPack.h"
#include "Rng.h"
#include "SpriteSheet.h"

#include <algorithm>
#include <cmath>

namespace {

// The shared backdrop: a gradient sky with soft rings and diagonal bands.
void backdrop(Canvas& c, Colour top, Colour bottom, Colour accent, unsigned seed, double glow = 0) {
    // Glow lightens the two sky colours but not the accent, so bands and rings keep their colour
    // while the sky behind them brightens.
    c.verticalGradient(0, 0, c.width(), c.height(), top.lighter(glow), bottom.lighter(glow));
    for (int i = 0; i < 7; ++i) {
        // A band is 120 wide and leans 400 to the right on its way up. The first one starts at
        // -200 on the bottom edge and meets the top between 200 and 320, so the left side is not
        // left bare.
        double x = -200 + i * 260;
        c.polygon({x, double(c.height()), x + 120, double(c.height()), x + 520, 0, x + 400, 0},
                  accent.withAlpha(0.08));
    }
    // The layout hangs on the seed and on the draw order x, y, radius. Callers that pass the same
    // seed and canvas size get the same rings in other colours.
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        double x = rng.range(0, c.width()), y = rng.range(0, c.height()), r = rng.range(30, 140);
        c.ellipse(x, y, r, r, accent.withAlpha(0.10), accent.withAlpha(0.25), 4);
    }
}

void writeBackgrounds(const PackWriter& out) {
    const std::string dir = out.dir("assets/images");
    {
        Canvas c(1280, 720);
        backdrop(c, palette::gold, palette::orange, palette::white, 1);
        c.savePng(dir + "/menuBG.png");
    }
    {
        // Seed 1 again, as for menuBG.png, so the grey picture has the same rings in the same
        // places.
        Canvas c(1280, 720);
        backdrop(c, Colour::hex(0xE8E8E8), Colour::hex(0xA8A8A8), palette::white, 1);
        c.savePng(dir + "/menuDesat.png");
    }
    {
        Canvas c(1280, 720);
        backdrop(c, palette::blue, palette::dusk, palette::white, 2);
        c.savePng(dir + "/menuBGBlue.png");
    }
    {
        Canvas c(1280, 720);
        backdrop(c, palette::night, palette::dusk, palette::blue, 3);
        c.savePng(out.dir("assets/images/pauseAlt") + "/pauseBG.png");
    }
}

// A word drawn big and outlined, in its own frame, for menu sheets.
// The frame is the text's size plus a margin, at least minWidth wide (the text centred in it).
void wordFrame(SpriteSheet& s, const FontFace& face, const std::string& prefix, int count,
               const std::string& text, double size, Colour fill, Colour outline, double pulse = 0.03,
               int minWidth = 0) {
    double w, h;
    Canvas probe(8, 8);
    // Measured at the largest size the pulse can reach, so one frame size holds the whole
    // animation: size 110 with pulse 0.05 is measured at 115.5.
    face.measure(probe, text, size * (1 + pulse), w, h);
    // The 40 leaves 20 pixels on each side for the outline, which is size / 14, about 7.9 at size
    // 110. A minWidth of 0 leaves the measured width in force.
    int fw = std::max(static_cast<int>(w) + 40, minWidth), fh = static_cast<int>(h) + 40;
    // The callback captures this function's locals by reference, so the sheet has to draw the
    // frames before addAnimation returns.
    s.addAnimation(prefix, count, fw, fh, [&](Canvas& c, int i) {
        // One sine wave is spread over the frames: count 4 with pulse 0.06 gives 1, 1.06, 1 and
        // 0.94. A count of 1 stays at exactly 1, and the max keeps a count of 0 from dividing by
        // zero.
        double k = 1 + pulse * std::sin(i * 2 * M_PI / std::max(count, 1));
        face.drawCentred(c, text, size * k, fw / 2.0, fh / 2.0, fill, outline, size / 14);
    });
}

void writeTitle(const PackWriter& out, const FontFace& face) {
    const std::string dir = out.dir("assets/images");
    {
        SpriteSheet s;
        s.addAnimation("title backdrop", 2, 1280, 720, [](Canvas& c, int i) {
            backdrop(c, palette::night, palette::dusk, palette::purple, 4);
            // Seeded inside the callback, so both frames place the 60 stars alike and just their
            // brightness changes.
            Rng rng(99);
            for (int k = 0; k < 60; ++k) {
                double x = rng.range(0, 1280), y = rng.range(0, 500), r = rng.range(1.5, 4);
                // The parity of k + i swaps the two halves: odd stars are bright in frame 0, even
                // stars in frame 1, which makes them twinkle.
                c.ellipse(x, y, r, r, palette::white.withAlpha((k + i) % 2 ? 0.9 : 0.35));
            }
        });
        // The same sky and seed as the plain backdrop, without stars, with a glow of 0.3 in one
        // frame and 0.5 in the other.
        s.addAnimation("title backdrop selected", 2, 1280, 720, [](Canvas& c, int i) {
            backdrop(c, palette::night, palette::dusk, palette::purple, 4, 0.3 + i * 0.2);
        });
        s.write(dir, "titleBG");
    }
    {
        SpriteSheet s;
        s.addAnimation("logo bumpin", 6, 760, 520, [&](Canvas& c, int i) {
            // Half a cosine wave: the logo starts at 1.06 and shrinks to 0.94 by frame 5. At the
            // largest step the outer ellipse reaches 349.8 sideways and 233.2 up and down, within
            // the half frame of 380 by 260.
            double k = 1 + 0.06 * std::cos(i * M_PI / 5);
            c.ellipse(380, 260, 330 * k, 220 * k, palette::purple, palette::ink, 10);
            c.ellipse(380, 260, 290 * k, 185 * k, palette::dusk);
            face.drawCentred(c, "QUOVEL", 140 * k, 380, 210, palette::gold, palette::ink, 10);
            face.drawCentred(c, "TARRO GORPEL", 64 * k, 380, 330, palette::cream, palette::ink, 6);
        });
        s.write(dir, "logoBumpin");
    }
    {
        SpriteSheet s;
        wordFrame(s, face, "Press Enter to Begin", 4, "PRESS ENTER TO BEGIN", 80, palette::cream,
                  palette::ink);
        // The same words as above under another prefix, with swapped colours and twice the pulse,
        // so its frame comes out a little larger.
        wordFrame(s, face, "ENTER PRESSED", 4, "PRESS ENTER TO BEGIN", 80, palette::white, palette::blue,
                  0.06);
        s.write(dir, "titleEnter");
    }
    {
        Canvas c(600, 300);
        c.ellipse(150, 150, 110, 110, palette::teal, palette::ink, 8);
        // The fill has alpha 0, so the ellipse adds just a ring and the disc under it stays
        // visible.
        c.ellipse(150, 150, 160, 40, palette::gold.withAlpha(0), palette::gold, 10);
        face.drawCentred(c, "PLAY", 70, 400, 115, palette::cream, palette::ink, 5);
        face.drawCentred(c, "ONLINE", 70, 400, 195, palette::cream, palette::ink, 5);
        c.savePng(dir + "/plimmet_logo.png");
    }
}

void writeMainMenu(const PackWriter& out, const FontFace& face) {
    SpriteSheet s;
    const std::pair<const char*, const char*> entries[] = {
        {"story mode", "STORY MODE"}, {"freeplay", "FREEPLAY"}, {"donate", "DONATE"}, {"options", "OPTIONS"}};
    for (auto& [id, text] : entries) {
        // The id is the shared part of both prefixes: "freeplay" yields "freeplay basic" and
        // "freeplay white". A new entry needs no more than a row in the table.
        wordFrame(s, face, std::string(id) + " basic", 3, text, 110, palette::gold, palette::ink);
        wordFrame(s, face, std::string(id) + " white", 3, text, 110, palette::white, palette::blue, 0.05);
    }
    s.write(out.dir("assets/images"), "QTB_main_menu_assets");
}

// Draws one arrow in the middle of a 100 by 100 frame. The normal and pushed buttons share it, so
// they differ in fill alone and do not jump when swapped.
void arrowButton(Canvas& c, int column, Colour fill) {
    c.arrow(column, 50, 50, 86, fill, palette::ink, 6);
}

void writeStoryMenu(const PackWriter& out, const FontFace& face) {
    // These three arrays and the names array below run in parallel: index 1 is NORMAL, gold and
    // "normal". A new difficulty needs an entry in each, and both loops count to 3.
    const char* diffs[] = {"EASY", "NORMAL", "HARD"};
    const Colour diffColours[] = {palette::green, palette::gold, palette::red};
    {
        SpriteSheet s;
        s.addFrame("lock0000", 100, 120, [](Canvas& c, int) {
            // The shackle is a whole ring from about y 15 to 75. The body is drawn after it from y
            // 50 down and hides the lower part.
            c.ellipse(50, 45, 28, 30, {0, 0, 0, 0}, palette::ink, 12);
            c.roundRect(14, 50, 72, 62, 12, palette::gold, palette::ink, 6);
        });
        s.addFrame("arrow left0000", 100, 100, [](Canvas& c, int) { arrowButton(c, 0, palette::gold); });
        s.addFrame("arrow push left0000", 100, 100,
                   [](Canvas& c, int) { arrowButton(c, 0, palette::white); });
        s.addFrame("arrow right0000", 100, 100, [](Canvas& c, int) { arrowButton(c, 3, palette::gold); });
        s.addFrame("arrow push right0000", 100, 100,
                   [](Canvas& c, int) { arrowButton(c, 3, palette::white); });
        for (int i = 0; i < 3; ++i)
            wordFrame(s, face, diffs[i], 1, diffs[i], 80, diffColours[i], palette::ink);
        s.write(out.dir("assets/images"), "campaign_menu_UI_assets");
    }
    // One list collects the difficulties while the loop writes their sheets, so the table and the
    // image files are made from the same names.
    JsonBuilder j;
    auto table = j.object();
    auto list = j.array();
    const char* names[] = {"easy", "normal", "hard"};
    for (int i = 0; i < 3; ++i) {
        SpriteSheet s;
        // Sized so the selector, which stands right of the first week's title, stays on screen.
        wordFrame(s, face, diffs[i], 2, diffs[i], 28, diffColours[i], palette::ink);
        s.write(out.dir("assets/images/custom_difficulties"), names[i]);
        auto e = j.object();
        j.set(e, "name", names[i]);
        j.set(e, "offset", 0);
        // This must equal the prefix given to wordFrame above, in capitals, while the sheet itself
        // is saved under the lower-case name.
        j.set(e, "anim", diffs[i]);
        // The entry is moved into the list and is not used again; the next pass makes a new one.
        j.push(list, std::move(e));
    }
    j.set(table, "difficulties", std::move(list));
    // Counting from zero, entry 1 is "normal".
    j.set(table, "defaultDiff", 1);
    out.json("assets/images/custom_difficulties/difficulties.json", table);

    // Every week title is as wide as the widest: the difficulty selector stands right of the first
    // one, so a wider title further down would run under its arrow.
    const char* titles[] = {"WARM-UP", "SKYLINE RUN"};
    const double titleSize = 48, titlePulse = 0.03;
    int titleWidth = 0;
    // A first pass finds the common width before a sheet is drawn. It has to measure as wordFrame
    // does, with the same size, pulse and margin of 40; otherwise the widest title would exceed
    // titleWidth and get a wider frame than the other.
    for (const char* title : titles) {
        double w, h;
        Canvas probe(8, 8);
        face.measure(probe, title, titleSize * (1 + titlePulse), w, h);
        titleWidth = std::max(titleWidth, static_cast<int>(w) + 40);
    }
    // The index is both the week number in the names and the position in titles, so the bound must
    // follow the length of that array.
    for (int w = 0; w < 2; ++w) {
        SpriteSheet s;
        wordFrame(s, face, "week" + std::to_string(w), 2, titles[w], titleSize, palette::cream, palette::ink,
                  titlePulse, titleWidth);
        s.write(out.dir("assets/images/campaign-ui-week"), "week" + std::to_string(w));
    }
}

void writeRecords(const PackWriter& out, const FontFace& face) {
    const std::string dir = out.dir("assets/images/campaign-ui-week");
    // Free play shrinks the record to 0.7 about its middle and moves it in from the corner by two
    // thirds of the frame: the disc fills no more than 0.48 of the frame, so it shows whole.
    const int side = 460;
    // The disc is 210 across. Even with 5 pixels of outline on either side it makes 220, just
    // under 0.48 * 460 = 220.8.
    const double mid = side / 2.0, radius = 105;
    auto disc = [&](const std::string& file, Colour body, Colour groove) {
        Canvas c(side, side);
        // The body goes first and the grooves over it with a transparent fill. Their radii run 42,
        // 53, 64, 75, 86 and 97; the next, 108, would lie outside the disc.
        c.ellipse(mid, mid, radius, radius, body, palette::ink, 5);
        for (int r = 42; r < radius; r += 11)
            c.ellipse(mid, mid, r, r, {0, 0, 0, 0}, groove, 2);
        c.savePng(dir + "/" + file);
    };
    disc("default-record.png", Colour::hex(0x1E1A2E), Colour::hex(0x3A3358));
    disc("default-gold.png", palette::gold, palette::orange);
    {
        Canvas c(84, 84);
        c.ellipse(42, 42, 38, 38, palette::cream, palette::ink, 4);
        c.ellipse(42, 42, 6, 6, palette::ink);
        c.savePng(dir + "/default-center.png");
    }
    {
        SpriteSheet s;
        s.addAnimation("shine", 6, side, side, [&](Canvas& c, int i) {
            // Each frame turns the shine by 60 degrees. The two wedges lie opposite each other, so
            // frame 3, at 180 degrees, looks like frame 0 and the loop closes without a jump.
            double a = i * M_PI / 3;
            for (int k = 0; k < 2; ++k) {
                double b = a + k * M_PI;
                // A wedge is a triangle from the centre to two points on the rim, 0.24 radians
                // apart. Using the disc's own radius keeps the light from spilling over its edge.
                c.polygon({mid, mid, mid + radius * std::cos(b - 0.12), mid + radius * std::sin(b - 0.12),
                           mid + radius * std::cos(b + 0.12), mid + radius * std::sin(b + 0.12)},
                          palette::white.withAlpha(0.25));
            }
        });
        s.write(dir, "default-shine");
    }
    {
        Canvas c(260, 120);
        c.roundRect(10, 10, 240, 100, 30, palette::red, palette::ink, 6);
        face.drawCentred(c, "ALMOST!", 48, 130, 60, palette::cream, palette::ink, 4);
        c.savePng(dir + "/default-almost.png");
    }
}

void writeWidgets(const PackWriter& out, const FontFace& face) {
    const std::string dir = out.dir("assets/images");
    {
        SpriteSheet s;
        s.addFrame("save file0000", 130, 46, [](Canvas& c, int) {
            c.roundRect(3, 3, 124, 40, 10, palette::white, palette::ink, 4);
            c.roundRect(10, 10, 30, 26, 6, palette::grey.lighter(0.5));
        });
        // The card doubles the choice row from x 770 (750 once moved): arrow, word, arrow stay
        // inside 1280, and off screen when the page slides a screen's width away.
        wordFrame(s, face, "load", 1, "LOAD", 30, palette::green, palette::ink);
        wordFrame(s, face, "deletea", 1, "DELETE", 30, palette::red, palette::ink);
        s.addFrame("left arrow0000", 34, 34,
                   [](Canvas& c, int) { c.arrow(0, 17, 17, 28, palette::gold, palette::ink, 3); });
        s.addFrame("right arrow0000", 34, 34,
                   [](Canvas& c, int) { c.arrow(3, 17, 17, 28, palette::gold, palette::ink, 3); });
        // Shown at one and a half times from x 770: two lines, so the whole prompt is read.
        s.addFrame("delete confirm0000", 320, 130, [&](Canvas& c, int) {
            face.drawCentred(c, "SURE?", 40, 160, 40, palette::cream, palette::red, 3);
            face.drawCentred(c, "PRESS ENTER", 40, 160, 92, palette::cream, palette::red, 3);
        });
        s.write(dir, "save-data");
    }
    {
        Canvas c(100, 100);
        c.roundRect(6, 6, 88, 88, 16, palette::ink.lighter(0.2), palette::ink, 4);
        // The top face sits 4 pixels below the key's upper edge but 14 above its lower one, which
        // leaves a visible front side.
        c.roundRect(14, 10, 72, 70, 12, palette::grey.lighter(0.6), palette::ink, 3);
        c.savePng(dir + "/keycap.png");
    }
    {
        // The modifier rows leave one space (40 pixels) in front of their first letter for it;
        // bold letters hang from the row's top, about 60 pixels tall, and so does the tick.
        Canvas c(40, 64);
        // The same path twice, dark at 12 and then green at 6, leaves a dark rim of 3 pixels along
        // the tick.
        c.stroke({6, 36, 16, 50, 34, 14}, palette::ink, 12);
        c.stroke({6, 36, 16, 50, 34, 14}, palette::green, 6);
        c.savePng(dir + "/checkmark.png");
    }
    {
        Canvas c(601, 19);
        c.roundRect(0, 0, 601, 19, 4, palette::ink);
        c.savePng(dir + "/healthBar.png");
    }
    {
        SpriteSheet s;
        // The two colours of a word share text and size, so their frames are equally large and the
        // word stays put when one replaces the other.
        wordFrame(s, face, "bluereplay", 1, "REPLAY", 70, palette::blue, palette::ink);
        wordFrame(s, face, "yellowreplay", 1, "REPLAY", 70, palette::gold, palette::ink);
        wordFrame(s, face, "bluecancel", 1, "QUIT", 70, palette::blue, palette::ink);
        wordFrame(s, face, "cancelyellow", 1, "QUIT", 70, palette::gold, palette::ink);
        s.write(out.dir("assets/images/pauseAlt"), "pauseUI");
    }
}

void writeDialogueArt(const PackWriter& out) {
    SpriteSheet s;
    // Draws the speech box at scale k, anchored at the middle of its bottom edge (550, 300). At k
    // = 1 it covers x 0 to 1100 and y 40 to 300; at 0.6 it covers x 220 to 880 and y 144 to 300.
    auto box = [](Canvas& c, double k) {
        double w = 1100 * k, h = 260 * k;
        c.roundRect(550 - w / 2, 300 - h, w, h, 40 * k, palette::cream, palette::ink, 8);
        // The tail keeps its x position and scales just in height. At k = 1 its tip is at y 0, so
        // the box and tail use the frame right up to the top.
        c.polygon({780, 300 - h + 2, 830, 300 - h - 40 * k, 860, 300 - h + 2}, palette::cream, palette::ink,
                  8);
        // Opens the tail into the box: only between the tail's sides, so the box keeps its top outline.
        c.roundRect(789, 300 - h - 3, 62, 10, 3, palette::cream);
    };
    // Grows through 0.6, 0.7, 0.8, 0.9 and 1.0, ending at the scale where "normal" begins, so the
    // change of animation shows no step.
    s.addAnimation("open", 5, 1100, 320, [&](Canvas& c, int i) { box(c, 0.6 + 0.1 * i); });
    s.addAnimation("normal", 2, 1100, 320, [&](Canvas& c, int i) { box(c, 1.0 - 0.004 * i); });
    s.write(out.dir("assets/images/custom_dialogs/dialogBoxes"), "classic");
    JsonBuilder j;
    auto settings = j.object();
    j.set(settings, "addY", 0);
    j.set(settings, "canFlip", true);
    j.set(settings, "isPixel", false);
    out.json("assets/images/custom_dialogs/dialogBoxes/classic.json", settings);
    Canvas hand(120, 90);
    hand.arrow(3, 60, 45, 90, palette::gold, palette::ink, 6);
    hand.savePng(out.dir("assets/images/custom_dialogs/dialogHands") + "/hand_textbox.png");
}

// Written out word for word as the stage script. Its image names must match the PNG files saved by
// writeStage, and its doubling undoes the half-size drawing there. In HaxeFlixel, updateHitbox has
// to follow setGraphicSize so that the sprite's position refers to the enlarged picture's corner.
const char* kStageScript = R"(// The default stage: a night skyline behind a lit floor.
function start(song) {
    // Both are drawn at half size and shown at twice that: a soft sky and floor that the zoomed-out
    // camera shows no sharper, for a quarter of the memory.
    var back = new FlxSprite(-620, -360, hscriptPath + "back.png");
    back.setGraphicSize(Std.int(back.width * 2));
    back.updateHitbox();
    back.scrollFactor.set(0.85, 0.85);
    back.antialiasing = true;
    addSprite(back, BEHIND_ALL);
    var front = new FlxSprite(-720, 760, hscriptPath + "front.png");
    front.setGraphicSize(Std.int(front.width * 2));
    front.updateHitbox();
    front.antialiasing = true;
    addSprite(front, BEHIND_ALL);
    setDefaultZoom(0.9);
}
)";

void writeStage(const PackWriter& out) {
    const std::string dir = out.dir("assets/images/custom_stages/stage");
    {
        Canvas c(1200, 650);
        // From here on coordinates are in shown pixels: the 2400 by 1300 scene lands on a canvas
        // of 1200 by 650.
        cairo_scale(c.cr(), 0.5, 0.5);
        c.verticalGradient(0, 0, 2400, 1300, palette::night, palette::dusk);
        Rng rng(7);
        for (int i = 0; i < 120; ++i) {
            // One draw per statement: a call evaluates its arguments in an order the compiler picks.
            double r = rng.range(1.5, 4), x = rng.range(0, 2400), y = rng.range(0, 700);
            double alpha = rng.range(0.3, 0.9);
            c.ellipse(x, y, r, r, palette::white.withAlpha(alpha));
        }
        c.ellipse(1900, 260, 110, 110, palette::cream, palette::gold, 8);
        // Skyline blocks with lit windows.
        double x = 0;
        // Buildings are laid from left to right until one passes the right edge. Every random draw
        // shifts those after it, so an extra draw in the star loop or here changes the rest of the
        // skyline.
        while (x < 2400) {
            double w = rng.range(120, 260), h = rng.range(300, 700);
            // The block runs 10 pixels past the bottom of the scene, which hides its rounded lower
            // corners of radius 8.
            c.roundRect(x, 1300 - h, w, h + 10, 8, Colour::hex(0x2A2250), palette::ink, 6);
            // Rows start 30 below the roof and stop before 1260, so a window 34 tall ends above
            // the ground. Columns need 30 pixels of room: a block 120 wide gets windows at 20 and
            // 70, but not at 120.
            for (double wy = 1300 - h + 30; wy < 1260; wy += 60)
                for (double wx = x + 20; wx + 30 < x + w; wx += 50)
                    if (rng.chance(0.45)) c.roundRect(wx, wy, 26, 34, 4, palette::gold.withAlpha(0.8));
            x += w + rng.range(10, 40);
        }
        c.savePng(dir + "/back.png");
    }
    {
        Canvas c(1350, 210);
        cairo_scale(c.cr(), 0.5, 0.5);
        // The gradient starts at y 30 and fills down to 420. The gold edge drawn next covers y 20
        // to 50 and hides the seam.
        c.verticalGradient(0, 30, 2700, 390, palette::purple.darker(0.3), palette::night);
        c.roundRect(0, 20, 2700, 30, 0, palette::gold, palette::ink, 6);
        // The light bands are 100 wide with gaps of 100 and drift 80 to the left on their way
        // down, which makes the floor look tilted towards the viewer.
        for (int i = 0; i < 14; ++i)
            c.polygon({i * 200.0, 50, i * 200.0 + 100, 50, i * 200.0 + 20, 420, i * 200.0 - 80, 420},
                      palette::white.withAlpha(0.05));
        c.savePng(dir + "/front.png");
    }
    out.text("assets/images/custom_stages/stage.hscript", kStageScript);
    JsonBuilder j;
    // The key names the stage, and the value matches both the image folder and the script's file
    // name.
    auto list = j.object();
    j.set(list, "stage", "stage");
    out.json("assets/images/custom_stages/custom_stages.json", list);
    // No scripted cutscenes: every cutscene type falls back to the dialogue intro.
    out.json("assets/images/custom_cutscenes/cutscenes.json", j.object());
}

} // namespace

void writeMenuPack(const PackWriter& out) {
    // Opened once and passed by reference, so it has to outlive the calls below.
    FontFace face(fonts::kSansBold);
    writeBackgrounds(out);
    writeTitle(out, face);
    writeMainMenu(out, face);
    writeStoryMenu(out, face);
    writeRecords(out, face);
    writeWidgets(out, face);
    writeDialogueArt(out);
    writeStage(out);
}
