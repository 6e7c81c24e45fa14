/*
 * Turns flag texts into typed requirements and tests a list of them against score lookups passed
 * in by the caller. allPass classifies one text at a time, so it can stop before reading the rest.
 */
#include "source/progress/UnlockFlags.h"

#include <charconv>
#include <regex>

UnlockFlags::Flag UnlockFlags::classify(const std::string& flag) {
    // Both patterns are searched for, not matched whole, so "my-week12b" is a week flag for 12.
    static const std::regex weekPattern("week(\\d+)");
    static const std::regex songPattern("song-(.+)");
    Flag out;
    if (flag == "debug") {
        out.kind = Kind::Debug;
        return out;
    }
    std::smatch m;
    // Week first: a song flag whose name holds "week" and digits is a week flag.
    if (std::regex_search(flag, m, weekPattern)) {
        out.kind = Kind::Week;
        std::string digits = m[1].str();
        int32_t week = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), week);
        // from_chars reports overflow instead of throwing: "week99999999999" gets -1, which
        // allPass refuses without asking weekScored.
        out.week = error == std::errc() && end == digits.data() + digits.size() ? week : -1;
        return out;
    }
    if (std::regex_search(flag, m, songPattern)) {
        out.kind = Kind::Song;
        out.song = m[1].str();
    }
    return out;
}

bool UnlockFlags::allPass(const std::vector<std::string>& flags, const WeekScored& weekScored,
                          const SongScored& songScored) {
    for (const auto& text : flags) {
        Flag flag = classify(text);
        switch (flag.kind) {
        case Kind::Debug:
            return false;
        case Kind::Week:
            if (flag.week < 0 || !weekScored(flag.week)) return false;
            break;
        case Kind::Song:
            if (!songScored(flag.song)) return false;
            break;
        case Kind::Other:
            break;
        }
    }
    // An empty list passes, and so does one holding nothing but unrecognised flags.
    return true;
}
