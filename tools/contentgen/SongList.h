#pragma once

#include <string>
#include <vector>

// The songs of the pack. Music, charts and lists all read this one table.
struct SongInfo {
    std::string name;     // chart folder, file stem and audio stem
    int bpm;              // fixed tempo
    int bars;             // length in 4/4 bars (one chart section each)
    int root;             // MIDI note of the key's tonic
    unsigned seed;        // melody and groove choices
    double speed;         // scroll speed of the normal chart
    std::string opponent; // player2
    std::string cutscene; // cutsceneType
    int week;             // story week (file position)
};

inline const std::vector<SongInfo>& songList() {
    static const std::vector<SongInfo> songs = {
        {"tutorial", 100, 28, 57, 11, 1.0, "dad", "none", 0},
        {"sunrise", 120, 36, 60, 23, 1.3, "dad", "dialogue", 1},
        {"skyline", 132, 40, 55, 37, 1.5, "dad", "none", 1},
        {"overdrive", 150, 48, 62, 41, 1.8, "dad", "none", 1},
    };
    return songs;
}

// Difficulties: the chart file ending and how dense the chart is (1 sparse .. 3 dense).
struct Difficulty {
    std::string name;
    std::string ending;
    int density;
};

inline const std::vector<Difficulty>& difficultyList() {
    static const std::vector<Difficulty> d = {{"easy", "-easy", 1}, {"normal", "", 2}, {"hard", "-hard", 3}};
    return d;
}
