#pragma once

#include <cstdint>
#include <string>

// The rich-presence lines of a song while it is paused, resumed or reported by a script, over
// plain values (the play state sends them with its icon and "playing as" texts).
class PlayPresence {
  public:
    struct Line {
        std::string details;
        std::string state;
        bool startNow = false;
        double endMs = 0; // from now; 0 for none
    };
    struct Play {
        std::string song;
        std::string difficulty;
        double accuracy = 0;
        int32_t score = 0;
        int32_t misses = 0;
    };

    // Song, difficulty and letter rank: "Tutorial (Normal) N/A".
    static std::string title(const Play& play);
    // The pause text, then the title without a separator; the score line without a line break.
    static Line paused(const std::string& pauseText, const Play& play);
    // While the song runs: the time left, counted from now. Before (or without) a countdown
    // timer that has finished: the presence text over the title, without times.
    static Line resumed(const std::string& presence, const Play& play, bool songRunning, double songLength,
                        double songPosition);
    // What a script's presence call shows: as a running song, without times.
    static Line playing(const std::string& presence, const Play& play);
};
