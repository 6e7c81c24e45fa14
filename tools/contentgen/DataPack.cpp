/*
 * Writes the pack's settings, song lists, title and menu skins and plain texts, nearly all of them
 * under assets. writeDataPack at the end runs the five local writers in turn. Each builds small
 * JSON trees with a JsonBuilder of its own, or takes literal strings, and hands them to the
 * PackWriter under a fixed path. Only the two song lists depend on outside data, the table from
 * songList(); the rest is constant.
 */
#include "DataPack.h"

#include "SongList.h"

namespace {

void writeOptions(const PackWriter& out) {
    JsonBuilder j;
    auto o = j.object();
    // The second half of each pair is a bool, so a number placed in this table would silently turn
    // into true. Numeric settings are therefore set one by one after the loop.
    const std::pair<const char*, bool> flags[] = {
        {"alwaysDoCutscenes", false}, {"skipModifierMenu", false}, {"skipVictoryScreen", false},
        {"skipDebugScreen", false},   {"downscroll", false},       {"dontMuteMiss", true},
        {"useCustomInput", true},     {"showSongPos", true},       {"style", true},
        {"ignoreUnlocks", false},     {"newJudgementPos", true},   {"emuOsuLifts", false},
        {"showComboBreaks", false},   {"stressTankmen", false},    {"useVornHealth", false},
        {"useMissStun", false},       {"ignoreVile", false},       {"hitSounds", false},
        {"allowStoryMode", true},     {"allowFreeplay", true},     {"allowDonate", false},
        {"titleToggle", true},        {"danceMode", false},        {"useSaveDataMenu", true},
        {"allowEditOptions", true}};
    for (auto& [key, value] : flags)
        j.set(o, key, value);
    j.set(o, "judge", 9);
    j.set(o, "preferJudgement", 0);
    j.set(o, "offset", 0);
    j.set(o, "accuracyMode", 0);
    j.set(o, "fpsCap", 60);
    j.set(o, "preferredSave", 0);
    out.json("assets/data/options.json", o);

    // The unlabelled tankmen row has no use in this pack.
    JsonBuilder m;
    auto mask = m.object();
    m.set(mask, "stressTankmen", false);
    out.json("assets/data/optionsMask.json", mask);
}

// Writes the same songs twice in two shapes. The freeplay file is an array of categories whose
// entries carry name, character and week, while the story file is an object with a version and a
// list of weeks that hold bare song names. Within a category or week, songs keep the order of
// songList().
void writeSongLists(const PackWriter& out) {
    const auto& songs = songList();
    JsonBuilder f;
    auto categories = f.array();
    auto warmUp = f.object(), weekOne = f.object();
    f.set(warmUp, "name", "Warm-up");
    f.set(weekOne, "name", "Week One");
    auto warmSongs = f.array(), weekSongs = f.array();
    for (const SongInfo& s : songs) {
        auto entry = f.object();
        f.set(entry, "name", s.name);
        f.set(entry, "character", s.opponent);
        f.set(entry, "week", s.week);
        // Week 0 goes to the warm-up category and any other week number to the second one, so no
        // song is dropped here.
        f.push(s.week == 0 ? warmSongs : weekSongs, std::move(entry));
    }
    // The song arrays are moved into their categories only once the loop has filled them, and the
    // categories into the outer array last, since a moved value can no longer be added to.
    f.set(warmUp, "songs", std::move(warmSongs));
    f.set(weekOne, "songs", std::move(weekSongs));
    f.push(categories, std::move(warmUp));
    f.push(categories, std::move(weekOne));
    out.json("assets/data/freeplaySongJson.jsonc", categories);

    JsonBuilder w;
    auto root = w.object();
    w.set(root, "version", 2);
    auto weeks = w.array();
    const char* titles[] = {"Warm-up", "Skyline Run"};
    // Colours are 0xAARRGGBB with full alpha. The top bit is set, so as a signed int they come out
    // negative: 0xFF5B3C8C is written as -10797940.
    const int colours[] = {static_cast<int>(0xFF5B3C8Cu), static_cast<int>(0xFF2BB3A3u)};
    // The bound must match the lengths of titles and colours, which are indexed by week. A song
    // with week 2 would be left out of this file, although the freeplay list would still show it
    // under its second category.
    for (int week = 0; week < 2; ++week) {
        auto entry = w.object();
        auto list = w.array();
        for (const SongInfo& s : songs)
            if (s.week == week) w.push(list, s.name);
        w.set(entry, "songs", std::move(list));
        w.set(entry, "name", titles[week]);
        w.set(entry, "dad", "dad");
        w.set(entry, "bf", "bf");
        w.set(entry, "gf", "gf");
        w.set(entry, "color", colours[week]);
        w.set(entry, "flags", w.array());
        w.set(entry, "visibleFlags", w.array());
        w.set(entry, "animation", "week" + std::to_string(week));
        w.push(weeks, std::move(entry));
    }
    w.set(root, "weeks", std::move(weeks));
    out.json("assets/data/storySonglist.json", root);
}

void writeTitleSkins(const PackWriter& out) {
    // One row for each title-screen piece: output file name without extension, animation name,
    // frame rate, position and an optional animation type.
    struct Skin {
        const char* file;
        const char* name;
        int fps, x, y;
        const char* animation;
    };
    const Skin skins[] = {{"bgTitle", "title backdrop", 12, 0, 0, nullptr},
                          {"logoTitle", "logo bumpin", 24, -40, -20, nullptr},
                          {"gfTitle", "gfDance", 24, 560, 50, "gfIdle"}};
    for (const Skin& s : skins) {
        JsonBuilder j;
        auto o = j.object();
        j.set(o, "curName", s.name);
        j.set(o, "curFPS", s.fps);
        j.set(o, "isPixel", false);
        j.set(o, "curX", s.x);
        j.set(o, "curY", s.y);
        j.set(o, "shouldScale", false);
        j.set(o, "curScale", 1);
        // A null animation leaves the key out altogether instead of writing an empty value, so
        // only gfTitle.json has animationType.
        if (s.animation) j.set(o, "animationType", s.animation);
        out.json(std::string("assets/data/") + s.file + ".json", o);
    }
}

void writeMenuSkins(const PackWriter& out) {
    JsonBuilder s;
    auto sounds = s.object();
    s.set(sounds, "customMenuScroll", "default");
    s.set(sounds, "customMenuConfirm", "default");
    out.json("assets/sounds/custom_menu_sounds/custom_menu_sounds.json", sounds);

    JsonBuilder m;
    auto music = m.object();
    m.set(music, "Menu", "default");
    m.set(music, "Options", "default");
    out.json("assets/music/custom_menu_music/custom_menu_music.json", music);

    JsonBuilder p;
    auto presence = p.object();
    p.set(presence, "intro", "Watching the intro");
    p.set(presence, "mainmenu", "In the main menu");
    p.set(presence, "freeplay", "Picking a song");
    out.json("assets/discord/presence/discord.json", presence);
    out.text("assets/discord/presence/play.txt", "Playing");
    out.text("assets/discord/presence/playpause.txt", "Paused - ");
}

void writeTexts(const PackWriter& out) {
    out.text("assets/data/judgements.txt", "none\nnormal\n");
    // The adjacent literals join into one string, so each line but the last needs its own \n;
    // without it two intro lines would run together. The double dash splits each line into two
    // phrases.
    out.text("assets/data/introText.txt", "turn it up--hit every arrow\n"
                                          "four lanes--one beat\n"
                                          "left down up right--and again\n"
                                          "no strings attached--just rhythm\n"
                                          "sing it back--if you can\n"
                                          "keep the combo--keep the crowd");
    out.text("assets/data/creators.txt", "the quovel crew\nand friends");
    out.text("assets/data/credits.txt", "Quovel Tarro Gorpel\n"
                                        "\n"
                                        "Code and content\n"
                                        "the quovel crew\n"
                                        "\n"
                                        "Fonts\n"
                                        "DejaVu fonts team\n"
                                        "GNU FreeFont\n"
                                        "\n"
                                        "Thanks for playing");
    out.text("assets/data/donate_button_link.txt", "https://example.org/");
    JsonBuilder g;
    auto info = g.object();
    g.set(info, "name_1", "Quovel");
    g.set(info, "name_2", "Tarro");
    g.set(info, "name_3", "Gorpel");
    g.set(info, "version", "0.1");
    out.json("assets/data/gameInfo.json", info);
    out.text("assets/scripts/plugin_classes/classes.txt", "");
    out.text("VERSION", "pack1");
}

} // namespace

// The writers share no state and write to different paths, so none relies on another having run
// first.
void writeDataPack(const PackWriter& out) {
    writeOptions(out);
    writeSongLists(out);
    writeTitleSkins(out);
    writeMenuSkins(out);
    writeTexts(out);
}
