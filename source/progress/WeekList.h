#pragma once

#include "runtime/Value.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The one reader and writer of the week list (assets/data/storySonglist, .json then .jsonc). A
// week is numbered by its position in the file everywhere: its title art, its score records, the
// week(N) flags, its difficulties and the play state's week.
class WeekList {
  public:
    static constexpr const char* basePath = "assets/data/storySonglist";
    static constexpr int32_t defaultColor = int32_t(0xFFF9CF51);
    // Layout 1 keeps parallel lists, layout 2 one record per week; any other version lists none.
    static constexpr int32_t parallelLayout = 1;
    static constexpr int32_t recordLayout = 2;

    struct Week {
        int32_t position = 0;
        // The title art's animation prefix: layout 1's songs[N][0], layout 2's `animation`.
        std::string animation;
        // What heads the song list and is taken out of it (layout 1: the prefix; layout 2: a
        // placeholder), with every later copy of it.
        std::vector<std::string> heads;
        std::vector<std::string> songs;
        std::string title;
        std::array<std::string, 3> characters{"dad", "bf", "gf"};
        int32_t color = defaultColor;
        std::vector<std::string> flags;
        std::vector<std::string> visibleFlags;
    };

    // The parsed file: null when neither file exists (with one log line naming it). A file that
    // cannot be read or parsed raises an error naming it.
    static rt::Value read();
    // The same, but a broken file is one log line and no list, for screens that carry on; a list
    // of a shape that lists no weeks (see problem) is one log line too.
    static rt::Value readOrLog();
    // What keeps a parsed list from listing its weeks, in words; empty when nothing does. A list
    // that parses but has the wrong shape would otherwise leave the menus empty without a word.
    static std::string problem(const rt::Value& root);
    // `version` as an integer: absent or null 1, a fraction dropped, true 1, false and text 0.
    static int32_t version(const rt::Value& root);
    // The weeks of a known layout, hidden ones included; none for an unknown layout.
    static int32_t count(const rt::Value& root);
    static Week week(const rt::Value& root, int32_t position);
    static std::vector<Week> weeks(const rt::Value& root);
    // The list of a layout that holds the weeks ("songs" or "weeks"); null for an unknown layout.
    static const char* weeksKey(const rt::Value& root);
    // Indented JSON to the .json file, which every reader tries first; the root is written whole.
    static void write(const rt::Value& root);
    static std::string writePath() { return std::string(basePath) + ".json"; }
};
