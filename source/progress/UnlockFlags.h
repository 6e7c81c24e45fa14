#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The unlock flags of a free-play song: what each flag asks for, and whether a list of flags lets
// the song be listed. The score lookups come in as functions, so the rule stays a table.
class UnlockFlags {
  public:
    enum class Kind { Debug, Week, Song, Other };
    struct Flag {
        Kind kind = Kind::Other;
        // Week flags: the week number; -1 when the digits do not fit an Int (no such week).
        int32_t week = -1;
        // Song flags: everything after the first "song-".
        std::string song;
    };
    static Flag classify(const std::string& flag);

    using WeekScored = std::function<bool(int32_t week)>;
    using SongScored = std::function<bool(const std::string& song)>;
    // Every flag passes, in order; the first that fails decides and later ones are not asked.
    static bool allPass(const std::vector<std::string>& flags, const WeekScored& weekScored,
                        const SongScored& songScored);
};
