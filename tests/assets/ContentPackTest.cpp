// Walks the default content pack the way the game reads it and fails on anything a screen would miss.
#include "PackFiles.h"

#include "runtime/Array.h"
#include "runtime/Record.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <vorbis/vorbisfile.h>

namespace {

using rt::Value;

// Flattens the nested song lists into folder names, in file order. A song entry is either a plain
// string or a record with a name, and both forms end up as the same kind of string. Duplicates are
// kept, so a song listed twice is checked twice.
std::vector<std::string> songNames() {
    std::vector<std::string> names;
    Value list = pack::json("assets/data/freeplaySongJson");
    for (size_t c = 0; c < list.asArray()->size(); ++c) {
        Value songs = list.asArray()->at(c).asRecord()->get("songs");
        for (size_t i = 0; i < songs.asArray()->size(); ++i) {
            Value s = songs.asArray()->at(i);
            names.push_back(s.isString() ? s.asString() : s.asRecord()->get("name").asString());
        }
    }
    return names;
}

// Chart file endings in table order: "" for the default difficulty, "-" + name otherwise.
std::vector<std::string> difficultyEndings() {
    // The default difficulty is found by its index in the table, not by its name. With names easy,
    // normal, hard and defaultDiff 1, the result is "-easy", "", "-hard".
    Value table = pack::json("assets/images/custom_difficulties/difficulties");
    rt::Array* list = table.asRecord()->get("difficulties").asArray();
    int def = table.asRecord()->get("defaultDiff").asInt();
    std::vector<std::string> endings;
    for (size_t i = 0; i < list->size(); ++i)
        endings.push_back(int(i) == def ? "" : "-" + list->at(i).asRecord()->get("name").asString());
    return endings;
}

// Returns the length of the whole stream in seconds, or -1 when the file can't be opened as Ogg
// Vorbis. Callers don't test for -1 themselves: it falls below the bounds they compare against, so
// the check fails there. ov_clear also closes the file that ov_fopen opened.
double oggSeconds(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return -1;
    double t = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return t;
}

void expectFile(const std::string& path) {
    EXPECT_TRUE(pack::exists(path)) << path << " is missing";
}

void expectPrefixes(const std::string& xml, const std::vector<std::string>& prefixes) {
    std::vector<std::string> frames = pack::frameNames(xml);
    for (const std::string& p : prefixes)
        EXPECT_TRUE(pack::hasPrefix(frames, p)) << xml << " has no frames \"" << p << "\"";
}

// The positional token reader of the marked-up dialogue layout.
std::string token(std::string& rest, char delimiter) {
    // The value lies between the first two occurrences of the delimiter, or runs to the end of the
    // text when there is no second one. With no delimiter at all the value stays empty.
    std::string value;
    size_t a = rest.find(delimiter);
    if (a != std::string::npos) {
        size_t b = rest.find(delimiter, a + 1);
        value = rest.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    }
    // The cut is counted from the start of rest, value plus two delimiters, so rest has to begin
    // with the delimiter for the next token to line up. Taking '[' from "[cool[ |tune|" returns
    // cool, drops 6 characters and then the blank, and leaves "|tune|". If only blanks remain, the
    // erase empties rest.
    rest = rest.size() > value.size() + 2 ? rest.substr(value.size() + 2) : "";
    rest.erase(0, rest.find_first_not_of(" \t\r\n"));
    return value;
}

// Needs a chart for each pairing of song and difficulty, plus both audio tracks. The chart name
// repeats the folder name, so a song abc with ending "-hard" must have abc/abc-hard.json.
TEST(ContentPackLists, EverySongHasChartsAndAudio) {
    for (const std::string& song : songNames()) {
        for (const std::string& ending : difficultyEndings())
            expectFile("assets/data/" + song + "/" + song + ending + ".json");
        expectFile("assets/music/" + song + "_Inst.ogg");
        expectFile("assets/music/" + song + "_Voices.ogg");
    }
    // The play state's chart of last resort, looked up without a folder.
    expectFile("assets/data/tutorial.json");
}

// Follows a story week through its parts: the charts of its songs, its title art, then the
// characters in its three slots. The art is found by the week's position, counted from 0, so
// reordering the weeks changes which picture and animation are checked together.
TEST(ContentPackLists, EveryWeekHasSongsArtAndMenuCharacters) {
    Value weeks = pack::json("assets/data/storySonglist.json").asRecord()->get("weeks");
    Value menuChars = pack::json("assets/images/campaign-ui-char/custom_ui_chars");
    ASSERT_TRUE(weeks.isArray());
    for (size_t w = 0; w < weeks.asArray()->size(); ++w) {
        rt::Record* week = weeks.asArray()->at(w).asRecord();
        rt::Array* songs = week->get("songs").asArray();
        ASSERT_NE(songs, nullptr);
        for (size_t i = 0; i < songs->size(); ++i)
            for (const std::string& ending : difficultyEndings()) {
                std::string s = songs->at(i).asString();
                expectFile("assets/data/" + s + "/" + s + ending + ".json");
            }
        std::string art = "assets/images/campaign-ui-week/week" + std::to_string(w);
        expectFile(art + ".png");
        expectPrefixes(art + ".xml", {week->get("animation").asString()});
        for (const char* slot : {"dad", "bf", "gf"}) {
            std::string who = week->get(slot).asString();
            ASSERT_TRUE(menuChars.asRecord()->has(who)) << "story-menu character " << who << " is not listed";
            rt::Record* entry = menuChars.asRecord()->get(who).asRecord();
            // Two settings act apart: defaultGraphics picks the shared sheet or one named after
            // the character, while like names the description with the animations. A character can
            // borrow another's description and still be checked against its own sheet.
            std::string sheet = entry->get("defaultGraphics").asBool()
                                    ? "assets/images/campaign-ui-char/default"
                                    : "assets/images/campaign-ui-char/" + who;
            Value desc = pack::json("assets/images/campaign-ui-char/" + entry->get("like").asString());
            Value animations = desc.asRecord()->get("animation");
            rt::Record* anims = animations.asRecord();
            // A character needs an idle and a confirm animation for the slot it fills, for example
            // bfConfirm in the bf slot. One that is used in two slots needs both confirms.
            ASSERT_TRUE(anims->has("idle")) << who << " has no idle";
            ASSERT_TRUE(anims->has(std::string(slot) + "Confirm")) << who << " has no " << slot << "Confirm";
            std::vector<std::string> prefixes;
            for (const std::string& k : anims->keys())
                prefixes.push_back(anims->get(k).asString());
            expectPrefixes(sheet + ".xml", prefixes);
        }
    }
}

// Follows the names in the content tables to the files they lead to: characters, stages, note
// skins, then menu sounds and music.
TEST(ContentPackLists, CharactersStagesAndSkinsResolve) {
    Value chars = pack::json("assets/images/custom_chars/custom_chars");
    for (const std::string& name : chars.asRecord()->keys()) {
        // The definition is looked up under like, but the art under the character's own name, so
        // several characters can share one definition. When there is no script for it, a json or
        // jsonc definition must exist, and the common jsonbased script is required too.
        std::string like = chars.asRecord()->get(name).asRecord()->get("like").asString();
        std::string base = "assets/images/custom_chars/" + like;
        bool scripted = pack::exists(base + ".hscript") || pack::exists(base + ".hxs");
        if (!scripted) {
            expectFile("assets/images/custom_chars/jsonbased.hscript");
            EXPECT_TRUE(pack::exists(base + ".json") || pack::exists(base + ".jsonc"))
                << name << ": no definition";
        }
        expectFile("assets/images/custom_chars/" + name + "/char.png");
        expectFile("assets/images/custom_chars/" + name + "/char.xml");
    }
    Value stages = pack::json("assets/images/custom_stages/custom_stages.json");
    for (const std::string& name : stages.asRecord()->keys())
        expectFile("assets/images/custom_stages/" + stages.asRecord()->get(name).asString() + ".hscript");
    Value packs = pack::json("assets/images/custom_ui/ui_packs/ui.json");
    ASSERT_TRUE(packs.asRecord()->has("default"));
    for (const std::string& name : packs.asRecord()->keys()) {
        rt::Record* entry = packs.asRecord()->get(name).asRecord();
        // uses names the folder, so two skins may share one. isPixel changes both the note files
        // and the suffix: a pixel skin needs arrows-pixels.png, arrowEnds.png and num0-pixel.png,
        // another one NOTE_assets.png with its xml and num0.png. noteSplashes.png takes no suffix
        // in either case.
        std::string dir = "assets/images/custom_ui/ui_packs/" + entry->get("uses").asString() + "/";
        bool pixel = entry->get("isPixel").asBool();
        std::string suffix = pixel ? "-pixel" : "";
        for (const char* f : pixel ? std::vector<const char*>{"arrows-pixels.png", "arrowEnds.png"}
                                   : std::vector<const char*>{"NOTE_assets.png", "NOTE_assets.xml"})
            expectFile(dir + f);
        expectFile(dir + "noteSplashes.png");
        for (const char* r : {"sick", "good", "bad", "shit", "wayoff", "miss"})
            expectFile(dir + r + suffix + ".png");
        for (int n = 0; n < 10; ++n)
            expectFile(dir + "num" + std::to_string(n) + suffix + ".png");
    }
    // The setting's value is a folder name, while the file inside has a fixed name, so a
    // replacement skin must keep scrollMenu.ogg and confirmMenu.ogg.
    Value soundSkin = pack::json("assets/sounds/custom_menu_sounds/custom_menu_sounds.json");
    rt::Record* sounds = soundSkin.asRecord();
    expectFile("assets/sounds/custom_menu_sounds/" + sounds->get("customMenuScroll").asString() +
               "/scrollMenu.ogg");
    expectFile("assets/sounds/custom_menu_sounds/" + sounds->get("customMenuConfirm").asString() +
               "/confirmMenu.ogg");
    Value musicSkin = pack::json("assets/music/custom_menu_music/custom_menu_music.json");
    rt::Record* music = musicSkin.asRecord();
    expectFile("assets/music/custom_menu_music/" + music->get("Menu").asString() + "/freakyMenu.ogg");
    expectFile("assets/music/custom_menu_music/" + music->get("Options").asString() + "/options.ogg");
    for (const std::string& judgement : {std::string("normal")})
        for (const char* r : {"sick", "good", "bad", "shit", "wayoff", "miss"})
            expectFile("assets/images/judgements/" + judgement + "/" + r + ".png");
}

TEST(ContentPackLists, FixedFilesExist) {
    const char* fixed[] = {"VERSION",
                           "assets/fonts/vcr.ttf",
                           "assets/data/options.json",
                           "assets/data/optionsMask.json",
                           "assets/data/judgements.txt",
                           "assets/data/introText.txt",
                           "assets/data/creators.txt",
                           "assets/data/gameInfo.json",
                           "assets/data/credits.txt",
                           "assets/data/donate_button_link.txt",
                           "assets/discord/presence/discord.json",
                           "assets/discord/presence/play.txt",
                           "assets/discord/presence/playpause.txt",
                           "assets/scripts/plugin_classes/classes.txt",
                           "assets/images/custom_cutscenes/cutscenes.json",
                           "assets/images/menuBG.png",
                           "assets/images/menuDesat.png",
                           "assets/images/menuBGBlue.png",
                           "assets/images/checkmark.png",
                           "assets/images/keycap.png",
                           "assets/images/healthBar.png",
                           "assets/images/iconGrid.png",
                           "assets/images/plimmet_logo.png",
                           "assets/images/ready.png",
                           "assets/images/set.png",
                           "assets/images/go.png",
                           "assets/images/pauseAlt/pauseBG.png",
                           "assets/images/campaign-ui-week/default-record.png",
                           "assets/images/campaign-ui-week/default-gold.png",
                           "assets/images/campaign-ui-week/default-center.png",
                           "assets/images/campaign-ui-week/default-almost.png",
                           "assets/sounds/scrollMenu.ogg",
                           "assets/sounds/confirmMenu.ogg",
                           "assets/sounds/cancelMenu.ogg",
                           "assets/sounds/intro3.ogg",
                           "assets/sounds/intro2.ogg",
                           "assets/sounds/intro1.ogg",
                           "assets/sounds/introGo.ogg",
                           "assets/sounds/missnote1.ogg",
                           "assets/sounds/missnote2.ogg",
                           "assets/sounds/missnote3.ogg",
                           "assets/sounds/hitSound.ogg",
                           "assets/sounds/qtb_loss_sfx.ogg",
                           "assets/sounds/shocker.ogg",
                           "assets/sounds/freshIntro.ogg",
                           "assets/sounds/GF_1.ogg",
                           "assets/sounds/GF_4.ogg",
                           "assets/music/freakyMenu.ogg",
                           "assets/music/breakfast.ogg",
                           "assets/music/gameOver.ogg",
                           "assets/music/gameOverEnd.ogg",
                           "assets/music/goodScore.ogg",
                           "assets/music/mehScore.ogg",
                           "assets/music/badScore.ogg"};
    for (const char* f : fixed)
        expectFile(f);
    for (int n = 0; n < 10; ++n)
        expectFile("assets/images/num" + std::to_string(n) + ".png");
}

// Reads each dialogue with the token reader and checks the files it names. Dialogue is optional
// here: a song without dialog.txt is skipped. Tokens whose values aren't checked are still read,
// since each call cuts its token off rest and the next one depends on that.
TEST(ContentPackLists, DialogueNamesExistingArtAndSounds) {
    for (const std::string& song : songNames()) {
        std::string path = "assets/data/" + song + "/dialog.txt";
        if (!pack::exists(path)) continue;
        std::string all = pack::text(path), line;
        std::istringstream lines(all);
        std::getline(lines, line);
        std::string rest = line;
        // The header's order is fixed: four '[' tokens, the music between '|', nine more of which
        // '#' names the box, then the hand between backquotes and the click between '~'. Changing
        // the order of these calls would read the wrong values.
        for (int i = 0; i < 4; ++i)
            token(rest, '[');
        std::string musicName = token(rest, '|');
        for (char d : {'*', '=', '#', '<', '>', '(', ')', '{', '}'})
            if (d == '#')
                expectFile("assets/images/custom_dialogs/dialogBoxes/" + token(rest, d) + ".xml");
            else
                token(rest, d);
        expectFile("assets/images/custom_dialogs/dialogHands/" + token(rest, '`') + ".png");
        expectFile("assets/images/custom_dialogs/dialogClicks/" + token(rest, '~') + ".ogg");
        expectFile("assets/images/custom_dialogs/dialogMusic/" + musicName + ".ogg");
        while (std::getline(lines, line)) {
            if (line.empty()) continue;
            rest = line;
            // Declarators are evaluated left to right, so the speaker is cut off before the
            // emotion is read. The ten tokens after them are discarded, and then come the box and
            // the sound.
            std::string speaker = token(rest, ':'), emotion = token(rest, '!');
            for (char d : {'[', ']', '*', '=', '+', '-', '<', '>', ';', '|'})
                token(rest, d);
            expectFile("assets/images/custom_dialogs/dialogBoxes/" + token(rest, '#') + ".png");
            std::string sound = token(rest, '^');
            expectFile("assets/images/custom_dialogs/dialogSounds/" + sound + ".ogg");
            expectFile("assets/images/custom_dialogs/" + sound + ".ogg");
            // The emotion is a frame prefix in the speaker's portrait sheet, so a name that
            // differs between the two shows up here.
            expectPrefixes("assets/images/custom_chars/" + speaker + "/portrait.xml", {emotion});
        }
    }
}

// Lists the frame prefixes the alphabet atlas must hold. Letters have three styles, such as "A
// bold", "A capital" and "a lowercase"; digits and signs have a bold and a plain one; the quote
// has two names and no bold. The small letter comes from an offset: 'C' gives 67 - 65 + 97 = 99,
// which is 'c'.
std::vector<std::string> glyphPrefixes() {
    std::vector<std::string> p;
    for (char c = 'A'; c <= 'Z'; ++c)
        p.insert(p.end(), {std::string(1, c) + " bold", std::string(1, c) + " capital",
                           std::string(1, char(c - 'A' + 'a')) + " lowercase"});
    for (char c = '0'; c <= '9'; ++c)
        p.insert(p.end(), {std::string(1, c) + " bold", std::string(1, c)});
    for (const char* s : {"exclamation point", "apostraphie", "comma", "period", "fs", "question mark", "bs",
                          "down arrow", "heart", "left arrow", "right arrow", "up arrow"})
        p.insert(p.end(), {std::string(s) + " bold", s});
    p.insert(p.end(), {"quote", "\""});
    for (const char* s : {"-", "+", "_", "#", "$", "%", "&", "(", ")", "*", ":",
                          ";", "<", "=", ">", "@", "[", "]", "^", "|", "~"})
        p.insert(p.end(), {std::string(s) + " bold", s});
    return p;
}

TEST(ContentPackFrames, EveryAnimationPrefixIsInItsAtlas) {
    std::vector<std::string> notes, splashes;
    // The three arrays run in parallel: index 0 is purple, left and arrowLEFT, index 1 is blue,
    // down and arrowDOWN. The tests for k == 0 and k == 1 below mean purple and blue, so the order
    // of lanes matters.
    const char* lanes[] = {"purple", "blue", "green", "red"};
    const char* dirs[] = {"left", "down", "up", "right"};
    const char* arrows[] = {"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
    for (int k = 0; k < 4; ++k) {
        std::string l = lanes[k];
        // These strings have to match the atlas letter for letter: purple's hold end is looked up
        // as "pruple end hold", while the other lanes use the form "blue hold end".
        notes.insert(notes.end(), {l, l + " hold piece", l + " lift", l + " nuke", l + " mine", arrows[k],
                                   std::string(dirs[k]) + " press", std::string(dirs[k]) + " confirm",
                                   k == 0 ? "pruple end hold" : l + " hold end"});
        // Blue gets a second space in its first splash, between the 1 and the colour, so tidying
        // the string would change the prefix looked for.
        splashes.insert(splashes.end(),
                        {"note impact 1 " + std::string(k == 1 ? " " : "") + l, "note impact 2 " + l});
    }
    std::vector<std::string> menu;
    for (const char* e : {"story mode", "freeplay", "donate", "options"})
        menu.insert(menu.end(), {std::string(e) + " basic", std::string(e) + " white"});
    std::vector<std::string> gfTitle;
    // Pads the number to four digits: 7 gives gfDance0007 and 30 gives gfDance0030.
    for (int i = 0; i <= 30; ++i)
        gfTitle.push_back("gfDance" + std::string(i < 10 ? "000" : "00") + std::to_string(i));
    std::string bg = pack::json("assets/data/bgTitle").asRecord()->get("curName").asString();
    std::string logo = pack::json("assets/data/logoTitle").asRecord()->get("curName").asString();

    const std::map<std::string, std::vector<std::string>> atlases = {
        {"assets/images/alphabet.xml", glyphPrefixes()},
        {"assets/images/custom_ui/ui_packs/normal/NOTE_assets.xml", notes},
        {"assets/images/custom_ui/ui_packs/normal/noteSplashes.xml", splashes},
        {"assets/images/custom_ui/ui_packs/pixel/noteSplashes.xml", splashes},
        {"assets/images/QTB_main_menu_assets.xml", menu},
        {"assets/images/campaign_menu_UI_assets.xml",
         {"lock", "arrow left", "arrow push left", "arrow right", "arrow push right"}},
        {"assets/images/save-data.xml",
         {"save file", "load", "deletea", "left arrow", "right arrow", "delete confirm"}},
        {"assets/images/titleEnter.xml", {"Press Enter to Begin", "ENTER PRESSED"}},
        {"assets/images/titleBG.xml", {bg, bg + " selected"}},
        {"assets/images/logoBumpin.xml", {logo}},
        {"assets/images/campaign-ui-week/default-shine.xml", {"shine"}},
        {"assets/images/pauseAlt/bfLol.xml", {"funnyThing"}},
        {"assets/images/pauseAlt/pauseUI.xml", {"bluereplay", "yellowreplay", "bluecancel", "cancelyellow"}},
        {"assets/images/custom_dialogs/dialogBoxes/classic.xml", {"open", "normal"}},
    };
    for (const auto& [xml, prefixes] : atlases)
        expectPrefixes(xml, prefixes);
    // Compared as whole names, unlike the atlases above: one missing frame out of the 31 would go
    // unnoticed in a prefix test.
    std::vector<std::string> frames = pack::frameNames("assets/images/gfDanceTitle.xml");
    for (const std::string& f : gfTitle)
        EXPECT_NE(std::find(frames.begin(), frames.end(), f), frames.end()) << "gfDanceTitle lacks " << f;

    Value diffs =
        pack::json("assets/images/custom_difficulties/difficulties").asRecord()->get("difficulties");
    // Sheet name and prefix both come from the table, so a new difficulty is covered without a
    // change here.
    for (size_t i = 0; i < diffs.asArray()->size(); ++i) {
        rt::Record* d = diffs.asArray()->at(i).asRecord();
        expectPrefixes("assets/images/custom_difficulties/" + d->get("name").asString() + ".xml",
                       {d->get("anim").asString()});
    }
    // Characters: the sing, miss, dance and death prefixes their scripts and definition use.
    std::vector<std::string> bf = {"bf idle", "bf hey"},
                             gf = {"gf dance left", "gf dance right", "gf cheer", "gf sad"};
    for (const char* d : {"LEFT", "DOWN", "UP", "RIGHT"}) {
        bf.insert(bf.end(), {std::string("bf sing ") + d, std::string("bf miss ") + d});
        gf.push_back(std::string("gf sing ") + d);
    }
    expectPrefixes("assets/images/custom_chars/bf/char.xml", bf);
    expectPrefixes("assets/images/custom_chars/bf/dead.xml", {"bf dies", "bf dead loop", "bf dead confirm"});
    // Frame numbers start at 0, so a frame 12 takes 13 frames.
    EXPECT_GE(pack::frameNames("assets/images/custom_chars/bf/dead.xml").size(), 13u)
        << "the game-over camera pans at frame 12 of the first death";
    expectPrefixes("assets/images/custom_chars/gf/char.xml", gf);
    Value dadAnimations = pack::json("assets/images/custom_chars/dad.json").asRecord()->get("animations");
    rt::Array* dad = dadAnimations.asArray();
    // The prefixes come from the definition itself, so a change to dad.json without a matching
    // sheet is caught.
    std::vector<std::string> dadPrefixes;
    for (size_t i = 0; i < dad->size(); ++i)
        dadPrefixes.push_back(dad->at(i).asRecord()->get("prefix").asString());
    expectPrefixes("assets/images/custom_chars/dad/char.xml", dadPrefixes);
}

// Checks timing as well as structure. Missing records and short notes are fatal, because the lines
// after them read those parts; timing errors are recorded and the walk goes on.
TEST(ContentPackCharts, ChartsParseAndSitOnTheBeatGrid) {
    for (const std::string& song : songNames())
        for (const std::string& ending : difficultyEndings()) {
            std::string path = "assets/data/" + song + "/" + song + ending + ".json";
            Value root = pack::json(path);
            ASSERT_TRUE(root.isRecord() && root.asRecord()->get("song").isRecord())
                << path << ": no song record";
            rt::Record* chart = root.asRecord()->get("song").asRecord();
            // A step is a quarter of a beat, and 60000 / 4 = 15000, so at 100 bpm a step lasts 150
            // ms and a note at 2400 ms sits on step 16.
            double stepMs = 15000.0 / chart->get("bpm").asFloat();
            // Turned into milliseconds to match the note times. If the track can't be opened this
            // is -1000, and a note with a time and hold of at least 0 fails the end check below.
            double length = oggSeconds("assets/music/" + song + "_Inst.ogg") * 1000;
            rt::Array* sections = chart->get("notes").asArray();
            ASSERT_NE(sections, nullptr) << path;
            int count = 0;
            for (size_t s = 0; s < sections->size(); ++s) {
                rt::Record* section = sections->at(s).asRecord();
                ASSERT_TRUE(section->get("mustHitSection").isBool()) << path << " section " << s;
                // The section test below divides by 16, so a section of another length would shift
                // the notes after it.
                EXPECT_EQ(section->get("lengthInSteps").asInt(), 16) << path;
                rt::Array* notes = section->get("sectionNotes").asArray();
                for (size_t n = 0; n < notes->size(); ++n, ++count) {
                    rt::Array* note = notes->at(n).asArray();
                    ASSERT_TRUE(note && note->size() >= 3) << path << " section " << s;
                    double time = note->at(0).asFloat(), steps = time / stepMs;
                    // Times are floating point, so a thousandth of a step is allowed, which is
                    // 0.15 ms at 100 bpm.
                    EXPECT_NEAR(steps, std::round(steps), 1e-3) << path << ": note off the grid at " << time;
                    // Rounded before the division: a value of 15.9996 would otherwise truncate to
                    // 15 and land in section 0 instead of 1. Sections count from 0, so steps 16 to
                    // 31 belong to section 1.
                    EXPECT_EQ(static_cast<size_t>(std::round(steps)) / 16, s)
                        << path << ": note outside its section";
                    EXPECT_TRUE(note->at(1).isInt() && note->at(1).asInt() >= 0 && note->at(1).asInt() < 8)
                        << path;
                    EXPECT_GE(note->at(2).asFloat(), 0) << path;
                    // The end of a held note counts, not just its start: one at 59000 ms held for
                    // 1500 ms ends at 60500 and fails against a track of 60000 ms.
                    EXPECT_LT(time + note->at(2).asFloat(), length) << path << ": note after the music ends";
                }
            }
            EXPECT_GT(count, 40) << path << " has hardly any notes";
        }
    EXPECT_TRUE(pack::json("assets/data/tutorial.json").asRecord()->get("song").isRecord());
}

// Decodes each file to its end, which finds damage that opening it alone would miss, then checks
// the length of the song tracks.
TEST(ContentPackMedia, EveryOggDecodes) {
    for (const std::string& path : pack::filesWith("assets", ".ogg")) {
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << path << " is not Ogg Vorbis";
        char buffer[8192];
        long total = 0, got;
        int section = 0;
        // ov_read gives the number of bytes decoded, 0 at the end and a negative value on an
        // error, so got after the loop tells a normal end from a failure. The arguments ask for
        // little-endian, 16-bit signed samples.
        while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
            total += got;
        EXPECT_EQ(got, 0) << path << " fails to decode";
        EXPECT_GT(total, 0) << path << " is empty";
        ov_clear(&vf);
    }
    for (const std::string& song : songNames())
        for (const char* track : {"_Inst.ogg", "_Voices.ogg"}) {
            // Both bounds are included. A file that can't be opened yields -1 and fails here too.
            double seconds = oggSeconds("assets/music/" + song + track);
            EXPECT_TRUE(seconds >= 60 && seconds <= 90) << song << track << " lasts " << seconds << " s";
        }
}

// Loads the images first to learn their sizes, then holds the atlas frames against them, so the
// first loop has to finish before the second.
TEST(ContentPackMedia, EveryPngDecodesAndAtlasFramesFit) {
    std::map<std::string, std::pair<int, int>> sizes;
    for (const std::string& path : pack::filesWith("assets", ".png")) {
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr) << path << ": " << IMG_GetError();
        sizes[path] = {s->w, s->h};
        SDL_FreeSurface(s);
    }
    for (const std::string& xml : pack::filesWith("assets", ".xml")) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(xml.c_str())) << xml;
        // Swaps the four characters of .xml for .png: char.xml pairs with char.png in the same
        // folder. Each xml file found under assets is taken to be an atlas with such an image.
        std::string png = xml.substr(0, xml.size() - 4) + ".png";
        // Tested with count before the lookup, since operator[] on a map would add a 0x0 entry for
        // an absent image.
        ASSERT_TRUE(sizes.count(png)) << xml << " has no image beside it";
        auto [w, h] = sizes[png];
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
            std::string name = sub.attribute("name").as_string();
            // A missing attribute reads as 0, so a frame without width or height fails the size
            // test.
            int x = sub.attribute("x").as_int(), y = sub.attribute("y").as_int();
            int fw = sub.attribute("width").as_int(), fh = sub.attribute("height").as_int();
            EXPECT_TRUE(x >= 0 && y >= 0 && fw > 0 && fh > 0 && x + fw <= w && y + fh <= h)
                << xml << ": frame " << name << " lies outside the " << w << "x" << h << " image";
            // Applies to frames that state an untrimmed size. Negating frameX and frameY gives the
            // margin before the trimmed picture: frameX -5, width 40 and frameWidth 50 give 45,
            // which fits, while a frameWidth of 44 would fail.
            if (sub.attribute("frameWidth")) {
                EXPECT_TRUE(-sub.attribute("frameX").as_int() + fw <= sub.attribute("frameWidth").as_int() &&
                            -sub.attribute("frameY").as_int() + fh <= sub.attribute("frameHeight").as_int())
                    << xml << ": frame " << name << " overflows its untrimmed size";
            }
        }
    }
}

} // namespace
