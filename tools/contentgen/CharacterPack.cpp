/*
 * Draws the characters' sprite sheets, portraits, icons and menu figures, and writes the scripts
 * and JSON that load them. Looks and poses come from cast, addPoses turns a pose function into the
 * frames of one animation, and a SpriteSheet gathers them until write(). Three things tie the
 * parts together: the frame-name prefixes appear both in the sheets and in the scripts, the foot
 * points in the Stage constants are balanced by the position offsets in the scripts, and the icon
 * cell numbers are shared by the grid and the JSON lists.
 */
#include "CharacterPack.h"

#include "Cast.h"
#include "SpriteSheet.h"

#include <cmath>
#include <functional>
#include <tuple>

namespace {

using PoseAt = std::function<Pose(double t)>;

// The frame size of a figure, the point in it where the feet stand, and the drawing scale. Living
// and dead sheets of a character use the same Stage, which keeps the feet in place when one
// replaces the other.
struct Stage {
    int width, height;
    double footX, footY, scale;
};

// Adds `count` frames of a figure, t running 0..1 over the animation.
void addPoses(SpriteSheet& sheet, const std::string& prefix, int count, const Look& look, const Stage& st,
              const PoseAt& pose) {
    // The callback refers to look and pose by reference, and callers pass temporaries such as
    // cast::bf(), so it is valid only while this call runs.
    sheet.addAnimation(prefix, count, st.width, st.height, [&](Canvas& c, int i) {
        Figure f(c, look, st.scale);
        // Dividing by count - 1 makes the last frame land on exactly 1: six frames give 0, 0.2,
        // 0.4, 0.6, 0.8 and 1. A single frame takes 0 instead of dividing by zero.
        f.draw(pose(count > 1 ? double(i) / (count - 1) : 0.0), st.footX, st.footY);
    });
}

// Writes one idle and four sing animations, with names such as "bf sing LEFT". The scripts look
// frames up by these prefixes, so the wording must change in both places. The miss frames are
// optional because only the script for bf asks for them.
void addSinger(SpriteSheet& sheet, const std::string& who, const Look& look, const Stage& st, bool misses) {
    addPoses(sheet, who + " idle", 6, look, st, cast::idle);
    for (int d = 0; d < 4; ++d) {
        std::string dir = cast::kDirections[d];
        addPoses(sheet, who + " sing " + dir, 5, look, st, [d](double t) { return cast::sing(d, t); });
        if (misses)
            addPoses(sheet, who + " miss " + dir, 4, look, st, [d](double t) { return cast::miss(d, t); });
    }
}

// The foot point decides the offsets in the scripts. The player's place is (770, 450), so the feet
// stand at 770 + 240 = 1010 and 450 + 440 = 890; the other characters' offsets bring them to the
// same point.
const Stage kBf{480, 460, 240, 440, 1.0};
// The tall opponent's frame ends just below his shoes, so he stands whole in the character
// choice's preview, which leaves 620 pixels below the frame's top.
const Stage kDad{600, 560, 300, 545, 1.0};
// The offsets in kGfScript belong to this foot point: as the player 450 - 260 + 700 = 890, as the
// opponent 100 + 90 + 700 = 890.
const Stage kGf{460, 720, 230, 700, 1.0};

void writeSheets(const PackWriter& out) {
    {
        SpriteSheet s;
        addSinger(s, "bf", cast::bf(), kBf, true);
        addPoses(s, "bf hey", 6, cast::bf(), kBf, cast::hey);
        // The base name "char" is what the scripts and dad.json load from this folder, as "dead"
        // is for the game-over sheet.
        s.write(out.dir("assets/images/custom_chars/bf"), "char");
    }
    {
        SpriteSheet s;
        addSinger(s, "dad", cast::dad(), kDad, false);
        addPoses(s, "dad cheer", 6, cast::dad(), kDad, cast::hey);
        s.write(out.dir("assets/images/custom_chars/dad"), "char");
    }
    {
        SpriteSheet s;
        // She does not go through addSinger, since she has two sways in place of an idle and
        // shorter sing animations of four frames.
        Look g = cast::gf();
        addPoses(s, "gf dance left", 8, g, kGf, [](double t) { return cast::seatedDance(-1, t); });
        addPoses(s, "gf dance right", 8, g, kGf, [](double t) { return cast::seatedDance(1, t); });
        addPoses(s, "gf cheer", 6, g, kGf, cast::hey);
        addPoses(s, "gf sad", 4, g, kGf, cast::sad);
        for (int d = 0; d < 4; ++d)
            addPoses(s, std::string("gf sing ") + cast::kDirections[d], 4, g, kGf,
                     [d](double t) { return cast::sing(d, t); });
        s.write(out.dir("assets/images/custom_chars/gf"), "char");
    }
}

// The game-over body. The game-over screen builds it where the living character stood and pans to
// the middle of its frame, so the frame keeps the living one's feet (mirrored, as every player
// character is) and the body falls flat where it stood, ending in the frame's middle. The frame
// grows, beyond the feet and downwards, as far as the lying body needs.
void writeDeadSheet(const PackWriter& out, const std::string& who, const Look& look, const Stage& st) {
    // Backwards, towards the screen's middle once mirrored: the player stands on the right.
    const double lying = 1.45;
    // Where the body stands and how far it has moved once it lies flat. The shift is scaled by the
    // fall, so a standing body is not moved at all.
    struct Place {
        double footX, shiftX = 0, shiftY = 0;
    };
    // Draws the body at one stage of its fall, from 0 upright to 1 lying, and the spirit above it
    // when spirit is over 0. ox and oy move the whole drawing and are used only for the measuring
    // pass below.
    auto body = [&](Canvas& c, const Place& at, double fall, const Pose& p, double spirit, double ox = 0,
                    double oy = 0) {
        cairo_save(c.cr());
        // The last translate brings the foot point to the origin, the rotation turns the body
        // about it, and the first puts it back with its share of the shift. In another order the
        // body would swing round the frame's corner instead of its feet.
        cairo_translate(c.cr(), ox + at.footX + at.shiftX * fall, oy + st.footY + at.shiftY * fall);
        cairo_rotate(c.cr(), lying * fall);
        cairo_translate(c.cr(), -at.footX, -st.footY);
        Figure(c, look, st.scale).draw(p, at.footX, st.footY);
        cairo_restore(c.cr());
        if (spirit > 0) {
            // Placed after the restore so that the spirit stays upright beside the lying body. It
            // uses the full shift, which fits because the callers show it only once the fall is
            // complete. At scale 1 a spirit of 1 floats 180 pixels above the shifted foot line.
            double k = st.scale, sx = ox + at.footX + at.shiftX + 170 * k,
                   sy = oy + st.footY + at.shiftY - (120 + spirit * 60) * k;
            c.ellipse(sx, sy, 34 * k, 40 * k, palette::white.withAlpha(0.75), palette::blue.withAlpha(0.8),
                      4);
            c.ellipse(sx - 10 * k, sy - 6 * k, 5 * k, 7 * k, palette::ink);
            c.ellipse(sx + 10 * k, sy - 6 * k, 5 * k, 7 * k, palette::ink);
        }
    };
    // Has the squat, crossed eyes and tint that the topple below ends with, so the loop takes over
    // without a change in posture. It also serves for measuring, so altering it alters the frame
    // size.
    Pose still;
    still.xEyes = true;
    still.squat = 0.6;
    still.tint = 0.5;
    // Where the lying body (its spirit at the top of its bob) falls when it does not move.
    Canvas scratch(st.width * 4, st.height * 3);
    // The body is drawn on a much larger canvas, two frame widths in and one frame height down, so
    // that no side is cut off when its box is measured. A spirit of 1.15 is the highest the loop
    // reaches.
    body(scratch, {double(st.footX)}, 1, still, 1.15, st.width * 2, st.height);
    int x0, y0, x1, y1;
    scratch.inkBox(x0, y0, x1, y1);
    const int margin = 8;
    // The frame never gets narrower than the living one; otherwise it takes the measured width,
    // both ends included, plus the margin on each side.
    const int width = std::max(st.width, x1 - x0 + 1 + 2 * margin);
    // Extra width goes to the left of the feet, so their distance from the right edge stays as it
    // was, and after mirroring that is the left edge. With 100 pixels more, a foot at 240 of 480
    // moves to 340 of 580, still 240 from the right.
    Place at{st.footX + (width - st.width)};
    // The middle of the lying body in the new frame's coordinates: the measuring offset is taken
    // off and the growth on the left added to x.
    double cx = (x0 + x1) / 2.0 - st.width * 2 + (width - st.width), cy = (y0 + y1) / 2.0 - st.height;
    // Twice the body's middle is the height that would centre it, so shiftY is never negative and
    // the body is not lifted. With a living height of 460, a middle at 250 gives 500 and no shift,
    // while a middle at 200 keeps 460 and lowers the body by 30.
    const int height = std::max(st.height, static_cast<int>(std::ceil(2 * cy)));
    at.shiftX = width / 2.0 - cx;
    at.shiftY = height / 2.0 - cy;

    SpriteSheet s;
    s.addAnimation(who + " dies", 22, width, height, [&](Canvas& c, int i) {
        Pose p;
        p.brow = -1;
        p.mouth = 0.6;
        p.sweat = true;
        if (i < 6) { // recoil with a flash
            p.tint = 1;
            // The glow is on in frames 1, 3 and 5, which makes the flash blink.
            p.glow = i % 2 ? 0.8 : 0;
            p.lean = -20 - i * 2;
            body(c, at, 0, p, 0);
        } else { // topple, then lie still
            // The fall runs from frame 6 to frame 15 and t stays at 1 after that. Squaring it in
            // the call makes the body topple slowly and then faster.
            double t = std::min(1.0, (i - 6) / 9.0);
            p.squat = 0.6 * t;
            // The eyes turn to crosses at frame 13, where t is 7/9; frame 12 is still at 2/3.
            p.xEyes = t > 0.7;
            p.tint = 1 - t * 0.5;
            // The spirit begins in frame 17, two frames after the body is down, and climbs from
            // 1/6 to 5/6 by the last frame. The loop then starts at 1.
            body(c, at, t * t, p, i > 16 ? (i - 16) / 6.0 : 0);
        }
    });
    // Eight steps of an eighth of a turn make one full bob, so the last frame leads back into the
    // first. The spirit moves between 0.85 and 1.15, the value the frame was measured for.
    s.addAnimation(who + " dead loop", 8, width, height,
                   [&](Canvas& c, int i) { body(c, at, 1, still, 1 + 0.15 * std::sin(i * M_PI / 4)); });
    s.addAnimation(who + " dead confirm", 12, width, height, [&](Canvas& c, int i) {
        Pose p;
        // Runs the fall backwards: the body starts flat, rises quickly at first and ends standing
        // on the living character's foot point. The glow is full from two thirds of the way.
        double t = i / 11.0;
        p.closedEyes = true;
        p.squat = 0.6 * (1 - t);
        p.glow = std::min(1.0, t * 1.5);
        p.mouth = t;
        body(c, at, (1 - t) * (1 - t), p, 0);
    });
    s.write(out.dir("assets/images/custom_chars/" + who), "dead");
}

void writePortraits(const PackWriter& out) {
    for (const char* who : {"bf", "dad"}) {
        // Any name other than bf gets the look of dad, so a third portrait needs its own case
        // here.
        Look look = std::string(who) == "bf" ? cast::bf() : cast::dad();
        SpriteSheet s;
        // The dialogue box stands the portrait's foot at y 441, just under the box's top edge: 300
        // pixels tall, the head stays clear of the score line that downscroll puts at the top.
        auto bust = [&](Canvas& c, const Pose& p) {
            // The shoulders come first so that the head covers their top edge. They are centred on
            // x 210, the middle of the frame, and reach down to y 381, past its 300 pixels.
            c.roundRect(125, 245, 170, 136, 50, look.top, palette::ink, 6);
            Figure(c, look, 106.0 / look.headR).head(p, 210, 150, 0);
        };
        // Two frames with the mouth shut and half open; the happy version below moves between 0.8
        // and fully open. The dialogue script names these two animations as its moods.
        s.addAnimation("normal", 2, 420, 300, [&](Canvas& c, int i) {
            Pose p;
            p.mouth = i * 0.5;
            bust(c, p);
        });
        s.addAnimation("happy", 2, 420, 300, [&](Canvas& c, int i) {
            Pose p;
            p.mouth = 0.8 + i * 0.2;
            p.brow = 1;
            p.closedEyes = true;
            bust(c, p);
        });
        s.write(out.dir(std::string("assets/images/custom_chars/") + who), "portrait");
    }
}

struct IconSet {
    std::string id;
    Look look;
    int cells; // 3 (normal, losing, poisoned) or 4 (with winning)
    // Only the save-slot cards show it: doubled, 70 pixels below the top of a card that rests at
    // y 570 when it is the next one, so the face keeps to the top 40 pixels of its cell.
    bool cardOnly = false;
    // The set's first cell in the grid, filled in by iconSets once the list is complete.
    int first = 0;
};

// Lists the icon sets and numbers their cells one after another: bf has 0 to 3, gf 4 to 7, dad 8
// to 11, face 12 to 14, and the card faces share 15 to 35. Putting a set in the middle renumbers
// those behind it, which is harmless to the JSON because writeIcons takes its numbers from here.
std::vector<IconSet> iconSets() {
    std::vector<IconSet> sets = {{"bf", cast::bf(), 4},
                                 {"gf", cast::gf(), 4},
                                 {"dad", cast::dad(), 4},
                                 {"face", cast::extra(0.62), 3}};
    const char* extras[] = {"bf-old", "bf-pixel", "spooky", "pico", "mom", "monster", "senpai"};
    // Spreads the hues evenly from 0.05 to about 0.91, so the seven faces differ in colour.
    for (int i = 0; i < 7; ++i)
        sets.push_back({extras[i], cast::extra(i / 7.0 + 0.05), 3, true});
    int cell = 0;
    for (IconSet& s : sets)
        s.first = cell, cell += s.cells;
    return sets;
}

// Draws the grid and writes the two lists that point into it. The sets must not be empty, as the
// total is read from the last one.
void writeIcons(const PackWriter& out, const std::vector<IconSet>& sets) {
    const int columns = 10, size = 150;
    int total = sets.back().first + sets.back().cells;
    // Rounds the row count up: 36 cells in 10 columns need 4 rows, so the grid is 1500 by 600.
    Canvas grid(columns * size, ((total + columns - 1) / columns) * size);
    for (const IconSet& s : sets)
        for (int k = 0; k < s.cells; ++k) {
            int cell = s.first + k;
            Pose p;
            // Cell 0 keeps the neutral pose, 1 is losing, 2 poisoned and 3 winning. Only sets with
            // four cells get as far as 3.
            if (k == 1) p.brow = -1, p.sweat = true, p.eyeDy = 1;
            if (k == 2) p.tint = 0.2, p.brow = -1, p.closedEyes = true;
            if (k == 3) p.mouth = 1, p.brow = 1;
            Look look = s.look;
            // Changes the local copy of the look, so the green skin does not spread to the set's
            // other cells.
            if (k == 2) look.skin = look.skin.mix(palette::green, 0.55);
            // The face keeps to the top 90 pixels of its cell (the play screen centres the icons
            // on the health bar and writes the score line under the bar), a card's to the top 40.
            double radius = s.cardOnly ? 14 : 36, top = s.cardOnly ? 23 : 50;
            Figure f(grid, look, radius / look.headR);
            // Turns the cell number into a column and a row: cell 33 is column 3, row 3, with its
            // middle at x 3 * 150 + 75 = 525.
            f.head(p, (cell % columns) * size + 75, (cell / columns) * size + top, k == 1 ? -0.15 : 0.0);
        }
    grid.savePng(out.dir("assets/images") + "/iconGrid.png");

    JsonBuilder c, o;
    auto chars = c.object(), only = o.object();
    for (const IconSet& s : sets) {
        // Four cells mark a playable character and lead to custom_chars; the others go to the
        // icon-only list. The entry and its arrays are made by the same builder as the object they
        // are put into.
        JsonBuilder& j = s.cells == 4 ? c : o;
        auto entry = j.object();
        auto cells = j.array();
        for (int k = 0; k < s.cells; ++k)
            j.push(cells, s.first + k);
        auto colours = j.array();
        // Holds exactly the hash sign, six digits and the terminator.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", s.look.top.rgb());
        j.push(colours, std::string(hex));
        if (s.cells == 4) {
            // "like" selects the definition to load, so the ids with four cells must match files
            // that writeScripts writes: bf.hscript, gf.hscript and dad.json.
            j.set(entry, "like", s.id);
            j.set(entry, "icons", std::move(cells));
            j.set(entry, "colors", std::move(colours));
            j.set(chars, s.id, std::move(entry));
        } else {
            j.set(entry, "frames", std::move(cells));
            j.set(entry, "colors", std::move(colours));
            j.set(only, s.id, std::move(entry));
        }
    }
    out.json("assets/images/custom_chars/custom_chars.jsonc", chars);
    out.json("assets/images/custom_chars/icon_only_chars.json", only);
}

void writeMenuFigures(const PackWriter& out) {
    SpriteSheet s;
    struct Menu {
        const char* id;
        Look look;
        Stage st;
    };
    const Menu menus[] = {{"bf", cast::bf(), {300, 300, 150, 290, 0.6}},
                          {"dad", cast::dad(), {300, 380, 150, 370, 0.5}},
                          {"gf", cast::gf(), {300, 330, 150, 320, 0.6}}};
    // All three figures share one sheet, so each prefix begins with the character's id to keep the
    // animations apart.
    for (const Menu& m : menus) {
        addPoses(s, std::string(m.id) + " idle", 6, m.look, m.st, cast::idle);
        addPoses(s, std::string(m.id) + " confirm", 6, m.look, m.st, cast::hey);
        JsonBuilder j;
        auto desc = j.object();
        auto anims = j.object();
        j.set(anims, "idle", std::string(m.id) + " idle");
        // Only the confirm key carries the id, as in "bfConfirm"; the idle key is the same for
        // everyone.
        j.set(anims, std::string(m.id) + "Confirm", std::string(m.id) + " confirm");
        j.set(desc, "animation", std::move(anims));
        j.set(desc, "scale", 1);
        auto offset = j.array();
        j.push(offset, 0);
        j.push(offset, 20);
        j.set(desc, "offset", std::move(offset));
        // Only bf is flipped.
        j.set(desc, "flipX", std::string(m.id) == "bf");
        out.json(std::string("assets/images/campaign-ui-char/") + m.id + ".json", desc);
    }
    s.write(out.dir("assets/images/campaign-ui-char"), "default");
    JsonBuilder j;
    auto list = j.object();
    for (const char* id : {"bf", "dad", "gf"}) {
        auto e = j.object();
        j.set(e, "defaultGraphics", true);
        j.set(e, "like", id);
        j.set(list, id, std::move(e));
    }
    out.json("assets/images/campaign-ui-char/custom_ui_chars.json", list);

    // The title dancer: frames 0-14 sway left, 15-29 right, 30 rests between them.
    SpriteSheet title;
    title.addAnimation("gfDance", 31, 460, 620, [](Canvas& c, int i) {
        // i % 15 restarts the count for the second sway and dividing by 14 makes each one end at
        // exactly 1. The fullest lean is in frames 7 and 22.
        Pose p = i == 30 ? Pose{} : cast::seatedDance(i < 15 ? -1 : 1, (i % 15) / 14.0);
        Figure(c, cast::gf(), 1.0).draw(p, 230, 600);
    });
    title.write(out.dir("assets/images"), "gfDanceTitle");

    SpriteSheet lol;
    // Plays the cheer from t 0.3 to 0.7 and back, so the arms drop and rise again and the last
    // frame matches the first.
    addPoses(lol, "funnyThing", 8, cast::bf(), {480, 460, 240, 440, 1.0},
             [](double t) { return cast::hey(0.3 + 0.4 * std::sin(M_PI * t)); });
    lol.write(out.dir("assets/images/pauseAlt"), "bfLol");
}

// Loads the sheets written for bf, so every prefix here must match one that addSinger, writeSheets
// or writeDeadSheet uses. The opponent's offset puts the feet at 100 + 20 + 240 = 360 and 100 +
// 350 + 440 = 890; a new foot point in kBf needs new offsets here.
const char* kBfScript =
    R"(// The player character. Frames face right like every singer; the game mirrors player characters.
// On the game-over screen the character is built with isDie set and shows the dead sheet instead.
function init(char) {
    if (char.isDie) {
        char.frames = FlxAtlasFrames.fromSparrow(hscriptPath + "dead.png", hscriptPath + "dead.xml");
        char.animation.addByPrefix("firstDeath", "bf dies", 24, false);
        char.animation.addByPrefix("deathLoop", "bf dead loop", 24, true);
        char.animation.addByPrefix("deathConfirm", "bf dead confirm", 24, false);
        // The dead frame keeps the living one's feet: no offsets.
        char.playAnim("firstDeath");
        return;
    }
    char.frames = FlxAtlasFrames.fromSparrow(hscriptPath + "char.png", hscriptPath + "char.xml");
    char.animation.addByPrefix("idle", "bf idle", 24, false);
    char.animation.addByPrefix("hey", "bf hey", 24, false);
    for (dir in ["LEFT", "DOWN", "UP", "RIGHT"]) {
        char.animation.addByPrefix("sing" + dir, "bf sing " + dir, 24, false);
        char.animation.addByPrefix("sing" + dir + "miss", "bf miss " + dir, 24, false);
    }
    char.playerColor = 0xFF3FC8F2;
    char.bfColor = 0xFF3FC8F2;
    // Feet on the stage's floor line from the opponent's place too, and the camera framing the
    // whole figure on either side.
    char.enemyOffsetX = 20;
    char.enemyOffsetY = 350;
    char.followCamY = 60;
    char.playAnim("idle");
}

function dance(char) {
    char.playAnim("idle");
}
)";

// Her dance flips the danced flag on each call and so alternates the two sways, where the other
// script repeats an idle. The game-over branch returns early, so none of the colours and offsets
// are set for the dead body.
const char* kGfScript = R"(// The dancer on the speaker: alternates two sways, cheers and sulks on cue.
function init(char) {
    if (char.isDie) {
        char.frames = FlxAtlasFrames.fromSparrow(hscriptPath + "dead.png", hscriptPath + "dead.xml");
        char.animation.addByPrefix("firstDeath", "gf dies", 24, false);
        char.animation.addByPrefix("deathLoop", "gf dead loop", 24, true);
        char.animation.addByPrefix("deathConfirm", "gf dead confirm", 24, false);
        char.playAnim("firstDeath");
        return;
    }
    char.frames = FlxAtlasFrames.fromSparrow(hscriptPath + "char.png", hscriptPath + "char.xml");
    char.animation.addByPrefix("danceLeft", "gf dance left", 24, false);
    char.animation.addByPrefix("danceRight", "gf dance right", 24, false);
    char.animation.addByPrefix("cheer", "gf cheer", 24, false);
    char.animation.addByPrefix("sad", "gf sad", 24, false);
    for (dir in ["LEFT", "DOWN", "UP", "RIGHT"])
        char.animation.addByPrefix("sing" + dir, "gf sing " + dir, 24, false);
    char.gfEpicLevel = Level_Sing;
    char.enemyColor = 0xFFF2506B;
    char.opponentColor = 0xFFF2506B;
    // As a singer: feet on the stage's floor line on either side, the camera framing her whole.
    char.playerOffsetX = 10;
    char.playerOffsetY = -260;
    char.enemyOffsetX = 30;
    char.enemyOffsetY = 90;
    char.followCamY = 180;
    char.playAnim("danceRight");
}

function dance(char) {
    char.danced = !char.danced;
    char.playAnim(char.danced ? "danceRight" : "danceLeft");
}
)";

// Does for any JSON definition what the other scripts do for one character. Optional keys are
// applied only when present, so a missing one leaves the character's own value. Without a death
// record the game-over body falls back to the living sheet and takes the normal path. One dance
// name is repeated, while two alternate through the danced flag.
const char* kJsonScript = R"(// Builds a character from the JSON definition bound as charJson.
// The format is described in README.md beside this script.
function init(char) {
    // The game-over body has a sheet of its own when the definition gives one.
    var dead = char.isDie && charJson.death != null;
    var def = dead ? charJson.death : charJson;
    var sheet = hscriptPath + def.sheet;
    char.frames = FlxAtlasFrames.fromSparrow(sheet + ".png", sheet + ".xml");
    for (anim in def.animations) {
        char.animation.addByPrefix(anim.name, anim.prefix, anim.fps, anim.loop);
        if (anim.offset != null)
            char.addOffset(anim.name, anim.offset[0], anim.offset[1]);
    }
    if (dead) {
        char.playAnim("firstDeath");
        return;
    }
    if (charJson.singSteps != null)
        dadVar = charJson.singSteps;
    if (charJson.gfEpicLevel != null)
        char.gfEpicLevel = charJson.gfEpicLevel;
    if (charJson.likeGf == true)
        char.likeGf = true;
    if (charJson.isPixel == true) {
        isPixel = true;
        char.isPixel = true;
        char.antialiasing = false;
    }
    if (charJson.enemyColor != null)
        char.enemyColor = charJson.enemyColor;
    if (charJson.playerColor != null)
        char.playerColor = charJson.playerColor;
    if (charJson.camOffset != null) {
        char.camOffsetX = charJson.camOffset[0];
        char.camOffsetY = charJson.camOffset[1];
    }
    if (charJson.playerOffset != null) {
        char.playerOffsetX = charJson.playerOffset[0];
        char.playerOffsetY = charJson.playerOffset[1];
    }
    if (charJson.enemyOffset != null) {
        char.enemyOffsetX = charJson.enemyOffset[0];
        char.enemyOffsetY = charJson.enemyOffset[1];
    }
    if (charJson.followCam != null) {
        char.followCamX = charJson.followCam[0];
        char.followCamY = charJson.followCam[1];
    }
    char.playAnim(charJson.dance[0]);
}

function dance(char) {
    var moves = charJson.dance;
    if (moves.length > 1) {
        char.danced = !char.danced;
        char.playAnim(char.danced ? moves[1] : moves[0]);
    } else {
        char.playAnim(moves[0]);
    }
}
)";

// Describes the keys that kJsonScript reads, so a key added or renamed there belongs in this table
// as well. The places at its end are the base for the offset sums: for dad as the player, 450 -
// 105 + 545 = 890.
const char* kJsonReadme = R"(# Characters

`custom_chars.jsonc` lists the characters. Each entry's `like` names the script
`<like>.hscript` in this folder or, when there is none, the JSON definition `<like>.json`,
which `jsonbased.hscript` reads as `charJson`. Either way the images are loaded from the
character's own folder, `hscriptPath` (`custom_chars/<name>/`).

Here `bf` and `gf` have scripts; `dad` is defined by `dad.json`.

## JSON definition

| key | type | meaning |
|---|---|---|
| `sheet` | text | base name of the sprite sheet in the character's folder (`char` for `char.png` + `char.xml`) |
| `animations` | array | one record per animation: `name`, frame-name `prefix`, `fps`, `loop` (Bool), optional `offset` [x, y] |
| `dance` | array of names | one name: played on every dance; two: alternated (left, right) |
| `singSteps` | number | optional: steps a sing pose holds before the character dances again (4 when absent) |
| `gfEpicLevel` | integer | optional: 0 none, 1 dances, 2 also sad on a combo break, 3 also cheers |
| `likeGf` | Bool | optional: stands in for the dancer |
| `isPixel` | Bool | optional: pixel art (no smoothing, pixel game-over sounds) |
| `enemyColor`, `playerColor` | integer | optional: health-bar colours as signed 32-bit ARGB |
| `camOffset` | [x, y] | optional: added to the camera's first aim at the character |
| `playerOffset`, `enemyOffset` | [x, y] | optional: added to the position on the player's and on the opponent's place |
| `followCam` | [x, y] | optional: the camera's aim from the character's middle while it sings (150, -100 when absent) |
| `death` | record | optional: the game-over body, a `sheet` and its `animations` ("firstDeath", "deathLoop", "deathConfirm") as above |

The player's place is (770, 450), the opponent's (100, 100), each the frame's top left corner; the
pack's characters stand with their feet at y 890 on either.
)";

// Writes the fixed scripts and builds dad.json piece by piece. Arrays and records are filled first
// and moved into their parent afterwards, so nothing may be added to one after its move.
void writeScripts(const PackWriter& out) {
    out.text("assets/images/custom_chars/bf.hscript", kBfScript);
    out.text("assets/images/custom_chars/gf.hscript", kGfScript);
    out.text("assets/images/custom_chars/jsonbased.hscript", kJsonScript);
    out.text("assets/images/custom_chars/README.md", kJsonReadme);

    JsonBuilder j;
    auto def = j.object();
    j.set(def, "sheet", "char");
    auto anims = j.array();
    // Appends one looping or single-shot animation to anims, so the calls have to come before
    // anims is moved into the definition. The zero offsets are written out, and the script passes
    // them on to addOffset.
    auto add = [&](const std::string& name, const std::string& prefix, bool loop) {
        auto a = j.object();
        j.set(a, "name", name);
        j.set(a, "prefix", prefix);
        j.set(a, "fps", 24);
        j.set(a, "loop", loop);
        auto off = j.array();
        j.push(off, 0);
        j.push(off, 0);
        j.set(a, "offset", std::move(off));
        j.push(anims, std::move(a));
    };
    add("idle", "dad idle", false);
    add("cheer", "dad cheer", false);
    // Joins the direction names to "sing", giving keys like "singLEFT" with the prefix "dad sing
    // LEFT", the name addSinger gave the frames.
    for (const char* d : cast::kDirections)
        add(std::string("sing") + d, std::string("dad sing ") + d, false);
    j.set(def, "animations", std::move(anims));
    auto dance = j.array();
    j.push(dance, "idle");
    j.set(def, "dance", std::move(dance));
    j.set(def, "singSteps", 6);
    // The same purple as in cast::dad() with full alpha. The cast stores it as the signed number
    // -8699968, the form the README asks for.
    j.set(def, "enemyColor", static_cast<int>(0xFF7B3FC0u));
    auto pair = [&](int x, int y) {
        auto p = j.array();
        j.push(p, x);
        j.push(p, y);
        return p;
    };
    // Feet on the stage's floor line on either side, the camera framing the whole figure.
    j.set(def, "playerOffset", pair(-60, -105));
    // As the opponent the feet stand at 100 - 40 + 300 = 360 and 100 + 245 + 545 = 890, the same
    // spot as for bf and gf.
    j.set(def, "enemyOffset", pair(-40, 245));
    j.set(def, "followCam", pair(150, 64));
    auto death = j.object();
    j.set(death, "sheet", "dead");
    auto deathAnims = j.array();
    // The three tuples must deduce to one type, or the braced list would not compile. The names
    // are those the game-over screen's scripts use, and the prefixes come from writeDeadSheet.
    for (auto [name, prefix, loop] :
         {std::tuple{"firstDeath", "dad dies", false}, std::tuple{"deathLoop", "dad dead loop", true},
          std::tuple{"deathConfirm", "dad dead confirm", false}}) {
        auto a = j.object();
        j.set(a, "name", name);
        j.set(a, "prefix", prefix);
        j.set(a, "fps", 24);
        j.set(a, "loop", loop);
        j.push(deathAnims, std::move(a));
    }
    j.set(death, "animations", std::move(deathAnims));
    j.set(def, "death", std::move(death));
    out.json("assets/images/custom_chars/dad.json", def);
}

} // namespace

// Produces the whole character set. The id given to writeDeadSheet is both the folder and the
// start of the frame names, and its Stage must be the one the living sheet was drawn with, or the
// body would jump when the game-over screen takes over.
void writeCharacterPack(const PackWriter& out) {
    writeSheets(out);
    writeDeadSheet(out, "bf", cast::bf(), kBf);
    writeDeadSheet(out, "dad", cast::dad(), kDad);
    writeDeadSheet(out, "gf", cast::gf(), kGf);
    writePortraits(out);
    writeIcons(out, iconSets());
    writeMenuFigures(out);
    writeScripts(out);
}
