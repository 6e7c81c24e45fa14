/*
 * Turns a tune's sung notes into the nested chart object, one section for each bar of 16 steps,
 * with the song-wide settings set around the sections. A note is an array of start time in
 * milliseconds, column and hold length. A bar whose notes are all filtered out still gets its
 * section, with an empty note list.
 */
#include "ChartWriter.h"

#include <cmath>

rapidjson::Value chartJson(JsonBuilder& j, const SongInfo& info, const Tune& tune, const Difficulty& diff) {
    const double stepMs = tune.stepSeconds() * 1000.0;
    const int grid = diff.density == 1 ? 4 : diff.density == 2 ? 2 : 1;
    auto sections = j.array();
    for (int bar = 0; bar < info.bars; ++bar) {
        auto section = j.object();
        auto notes = j.array();
        for (const SungNote& n : tune.melody()) {
            // With grid 4 only steps 0, 4, 8 and 12 pass; grid 2 keeps even steps, grid 1 all.
            if (n.bar != bar || n.step % grid) continue;
            auto note = j.array();
            j.push(note, std::round((bar * 16 + n.step) * stepMs * 1000) / 1000);
            j.push(note, n.column);
            // Notes under four steps become taps with hold 0. Longer ones hold one step less than
            // sung: 4 steps of 125 ms give 375.
            double hold = n.length >= 4 ? std::round((n.length - 1) * stepMs) : 0.0;
            j.push(note, hold);
            j.push(notes, std::move(note));
        }
        j.set(section, "sectionNotes", std::move(notes));
        j.set(section, "lengthInSteps", 16);
        j.set(section, "typeOfSection", 0);
        j.set(section, "mustHitSection", tune.playerBar(bar));
        j.set(section, "bpm", info.bpm);
        j.set(section, "changeBPM", false);
        j.set(section, "altAnim", false);
        j.set(section, "altAnimNum", 0);
        j.push(sections, std::move(section));
    }
    auto song = j.object();
    j.set(song, "song", info.name);
    j.set(song, "notes", std::move(sections));
    j.set(song, "bpm", info.bpm);
    j.set(song, "needsVoices", true);
    j.set(song, "speed", info.speed + 0.2 * (diff.density - 2));
    j.set(song, "player1", "bf");
    j.set(song, "player2", info.opponent);
    j.set(song, "gf", "gf");
    j.set(song, "stage", "stage");
    j.set(song, "uiType", "normal");
    j.set(song, "cutsceneType", info.cutscene);
    j.set(song, "isHey", false);
    j.set(song, "isCheer", info.name == "tutorial");
    j.set(song, "isMoody", false);
    j.set(song, "isSpooky", false);
    auto root = j.object();
    j.set(root, "song", std::move(song));
    return root;
}
