#include "CharacterPack.h"

#include "Cast.h"
#include "SpriteSheet.h"

#include <cmath>
#include <functional>

namespace {

using PoseAt = std::function<Pose(double t)>;

struct Stage {
    int width, height;
    double footX, footY, scale;
};

// Adds `count` frames of a figure, t running 0..1 over the animation.
void addPoses(SpriteSheet& sheet, const std::string& prefix, int count, const Look& look, const Stage& st,
              const PoseAt& pose) {
    sheet.addAnimation(prefix, count, st.width, st.height, [&](Canvas& c, int i) {
        Figure f(c, look, st.scale);
        f.draw(pose(count > 1 ? double(i) / (count - 1) : 0.0), st.footX, st.footY);
    });
}

void addSinger(SpriteSheet& sheet, const std::string& who, const Look& look, const Stage& st, bool misses) {
    addPoses(sheet, who + " idle", 6, look, st, cast::idle);
    for (int d = 0; d < 4; ++d) {
        std::string dir = cast::kDirections[d];
        addPoses(sheet, who + " sing " + dir, 5, look, st, [d](double t) { return cast::sing(d, t); });
        if (misses)
            addPoses(sheet, who + " miss " + dir, 4, look, st, [d](double t) { return cast::miss(d, t); });
    }
}

const Stage kBf{480, 460, 240, 440, 1.0};
const Stage kDad{520, 800, 260, 790, 1.0};
const Stage kGf{460, 720, 230, 700, 1.0};

void writeSheets(const PackWriter& out) {
    {
        SpriteSheet s;
        addSinger(s, "bf", cast::bf(), kBf, true);
        addPoses(s, "bf hey", 6, cast::bf(), kBf, cast::hey);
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

// The game-over body: a wider frame so the fallen figure fits; the script offsets it back. Lying
// down, the body reaches 120 pixels below the feet, so the frame runs on below them.
void writeDeadSheet(const PackWriter& out) {
    const int w = 900, h = 580;
    const double fx = 450, fy = 440;
    Look look = cast::bf();
    auto body = [&](Canvas& c, double angle, const Pose& p, double spirit) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), fx, fy);
        cairo_rotate(c.cr(), angle);
        cairo_translate(c.cr(), -fx, -fy);
        Figure(c, look, 1.0).draw(p, fx, fy);
        cairo_restore(c.cr());
        if (spirit > 0) {
            double sx = fx + 170, sy = fy - 120 - spirit * 60;
            c.ellipse(sx, sy, 34, 40, palette::white.withAlpha(0.75), palette::blue.withAlpha(0.8), 4);
            c.ellipse(sx - 10, sy - 6, 5, 7, palette::ink);
            c.ellipse(sx + 10, sy - 6, 5, 7, palette::ink);
        }
    };
    SpriteSheet s;
    s.addAnimation("bf dies", 22, w, h, [&](Canvas& c, int i) {
        Pose p;
        p.brow = -1;
        p.mouth = 0.6;
        p.sweat = true;
        if (i < 6) { // recoil with a flash
            p.tint = 1;
            p.glow = i % 2 ? 0.8 : 0;
            p.lean = -20 - i * 2;
            body(c, 0, p, 0);
        } else { // topple backwards, then lie still
            double t = std::min(1.0, (i - 6) / 9.0);
            p.squat = 0.6 * t;
            p.xEyes = t > 0.7;
            p.tint = 1 - t * 0.5;
            body(c, t * t * 1.45, p, i > 16 ? (i - 16) / 6.0 : 0);
        }
    });
    s.addAnimation("bf dead loop", 8, w, h, [&](Canvas& c, int i) {
        Pose p;
        p.xEyes = true;
        p.squat = 0.6;
        p.tint = 0.5;
        body(c, 1.45, p, 1 + 0.15 * std::sin(i * M_PI / 4));
    });
    s.addAnimation("bf dead confirm", 12, w, h, [&](Canvas& c, int i) {
        Pose p;
        double t = i / 11.0;
        p.closedEyes = true;
        p.squat = 0.6 * (1 - t);
        p.glow = std::min(1.0, t * 1.5);
        p.mouth = t;
        body(c, 1.45 * (1 - t) * (1 - t), p, 0);
    });
    s.write(out.dir("assets/images/custom_chars/bf"), "dead");
}

void writePortraits(const PackWriter& out) {
    for (const char* who : {"bf", "dad"}) {
        Look look = std::string(who) == "bf" ? cast::bf() : cast::dad();
        SpriteSheet s;
        auto bust = [&](Canvas& c, const Pose& p) {
            c.roundRect(110, 300, 200, 160, 60, look.top, palette::ink, 6);
            Figure(c, look, 125.0 / look.headR).head(p, 210, 190, 0);
        };
        s.addAnimation("normal", 2, 420, 420, [&](Canvas& c, int i) {
            Pose p;
            p.mouth = i * 0.5;
            bust(c, p);
        });
        s.addAnimation("happy", 2, 420, 420, [&](Canvas& c, int i) {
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
    int first = 0;
};

std::vector<IconSet> iconSets() {
    std::vector<IconSet> sets = {{"bf", cast::bf(), 4},
                                 {"gf", cast::gf(), 4},
                                 {"dad", cast::dad(), 4},
                                 {"face", cast::extra(0.62), 3}};
    const char* extras[] = {"bf-old", "bf-pixel", "spooky", "pico", "mom", "monster", "senpai"};
    for (int i = 0; i < 7; ++i)
        sets.push_back({extras[i], cast::extra(i / 7.0 + 0.05), 3});
    int cell = 0;
    for (IconSet& s : sets)
        s.first = cell, cell += s.cells;
    return sets;
}

void writeIcons(const PackWriter& out, const std::vector<IconSet>& sets) {
    const int columns = 10, size = 150;
    int total = sets.back().first + sets.back().cells;
    Canvas grid(columns * size, ((total + columns - 1) / columns) * size);
    for (const IconSet& s : sets)
        for (int k = 0; k < s.cells; ++k) {
            int cell = s.first + k;
            Pose p;
            if (k == 1) p.brow = -1, p.sweat = true, p.eyeDy = 1;
            if (k == 2) p.tint = 0.2, p.brow = -1, p.closedEyes = true;
            if (k == 3) p.mouth = 1, p.brow = 1;
            Look look = s.look;
            if (k == 2) look.skin = look.skin.mix(palette::green, 0.55);
            // The face keeps to the top 90 pixels of its cell: the play screen centres the icons
            // on the health bar and writes the score line under the bar.
            Figure f(grid, look, 36.0 / look.headR);
            f.head(p, (cell % columns) * size + 75, (cell / columns) * size + 50, k == 1 ? -0.15 : 0.0);
        }
    grid.savePng(out.dir("assets/images") + "/iconGrid.png");

    JsonBuilder c, o;
    auto chars = c.object(), only = o.object();
    for (const IconSet& s : sets) {
        JsonBuilder& j = s.cells == 4 ? c : o;
        auto entry = j.object();
        auto cells = j.array();
        for (int k = 0; k < s.cells; ++k)
            j.push(cells, s.first + k);
        auto colours = j.array();
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", s.look.top.rgb());
        j.push(colours, std::string(hex));
        if (s.cells == 4) {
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
    for (const Menu& m : menus) {
        addPoses(s, std::string(m.id) + " idle", 6, m.look, m.st, cast::idle);
        addPoses(s, std::string(m.id) + " confirm", 6, m.look, m.st, cast::hey);
        JsonBuilder j;
        auto desc = j.object();
        auto anims = j.object();
        j.set(anims, "idle", std::string(m.id) + " idle");
        j.set(anims, std::string(m.id) + "Confirm", std::string(m.id) + " confirm");
        j.set(desc, "animation", std::move(anims));
        j.set(desc, "scale", 1);
        auto offset = j.array();
        j.push(offset, 0);
        j.push(offset, 20);
        j.set(desc, "offset", std::move(offset));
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
        Pose p = i == 30 ? Pose{} : cast::seatedDance(i < 15 ? -1 : 1, (i % 15) / 14.0);
        Figure(c, cast::gf(), 1.0).draw(p, 230, 600);
    });
    title.write(out.dir("assets/images"), "gfDanceTitle");

    SpriteSheet lol;
    addPoses(lol, "funnyThing", 8, cast::bf(), {480, 460, 240, 440, 1.0},
             [](double t) { return cast::hey(0.3 + 0.4 * std::sin(M_PI * t)); });
    lol.write(out.dir("assets/images/pauseAlt"), "bfLol");
}

const char* kBfScript =
    R"(// The player character. Frames face right like every singer; the game mirrors player characters.
// On the game-over screen the character is built with isDie set and shows the dead sheet instead.
function init(char) {
    if (char.isDie) {
        char.frames = FlxAtlasFrames.fromSparrow(hscriptPath + "dead.png", hscriptPath + "dead.xml");
        char.animation.addByPrefix("firstDeath", "bf dies", 24, false);
        char.animation.addByPrefix("deathLoop", "bf dead loop", 24, true);
        char.animation.addByPrefix("deathConfirm", "bf dead confirm", 24, false);
        // The dead sheet is 420 pixels wider than the living one; keep the feet in place.
        for (name in ["firstDeath", "deathLoop", "deathConfirm"])
            char.addOffset(name, 210, 0);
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
    char.playAnim("idle");
}

function dance(char) {
    char.playAnim("idle");
}
)";

const char* kGfScript = R"(// The dancer on the speaker: alternates two sways, cheers and sulks on cue.
function init(char) {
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
    char.playAnim("danceRight");
}

function dance(char) {
    char.danced = !char.danced;
    char.playAnim(char.danced ? "danceRight" : "danceLeft");
}
)";

const char* kJsonScript = R"(// Builds a character from the JSON definition bound as charJson.
// The format is described in README.md beside this script.
function init(char) {
    var sheet = hscriptPath + charJson.sheet;
    char.frames = FlxAtlasFrames.fromSparrow(sheet + ".png", sheet + ".xml");
    for (anim in charJson.animations) {
        char.animation.addByPrefix(anim.name, anim.prefix, anim.fps, anim.loop);
        if (anim.offset != null)
            char.addOffset(anim.name, anim.offset[0], anim.offset[1]);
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
| `camOffset` | [x, y] | optional: added to the camera's aim at the character |
)";

void writeScripts(const PackWriter& out) {
    out.text("assets/images/custom_chars/bf.hscript", kBfScript);
    out.text("assets/images/custom_chars/gf.hscript", kGfScript);
    out.text("assets/images/custom_chars/jsonbased.hscript", kJsonScript);
    out.text("assets/images/custom_chars/README.md", kJsonReadme);

    JsonBuilder j;
    auto def = j.object();
    j.set(def, "sheet", "char");
    auto anims = j.array();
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
    for (const char* d : cast::kDirections)
        add(std::string("sing") + d, std::string("dad sing ") + d, false);
    j.set(def, "animations", std::move(anims));
    auto dance = j.array();
    j.push(dance, "idle");
    j.set(def, "dance", std::move(dance));
    j.set(def, "singSteps", 6);
    j.set(def, "enemyColor", static_cast<int>(0xFF7B3FC0u));
    out.json("assets/images/custom_chars/dad.json", def);
}

} // namespace

void writeCharacterPack(const PackWriter& out) {
    writeSheets(out);
    writeDeadSheet(out);
    writePortraits(out);
    writeIcons(out, iconSets());
    writeMenuFigures(out);
    writeScripts(out);
}
