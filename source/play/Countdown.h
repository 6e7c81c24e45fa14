#pragma once

#include "runtime/Value.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// The four counting beats before a song: which sound each tick plays and which image it shows,
// with the files chosen from the UI packs and the built-in ones where a pack has none.
class Countdown {
  public:
    struct Tick {
        std::optional<int> image; // 0 ready, 1 set, 2 go
        std::optional<int> sound; // 0 "intro3", 1 "intro2", 2 "intro1", 3 "introGo"
    };
    static Tick tick(int counter);

    using Exists = std::function<bool(const std::string&)>;
    // Paths of the ready, set and go images of the chart's pack (else the "default" pack's), each
    // falling back to the built-in image when the file is missing or no pack applies.
    static std::array<std::string, 3> images(const rt::Value& uiJson, const std::string& uiType,
                                             const Exists& exists);
    // Paths of the four counting sounds: the chart's pack folder when it has them, else the
    // built-in ones. pixel: the chart's pack was found and the song's UI is pixel art.
    static std::array<std::string, 4> sounds(const std::string& uses, bool pixel, const Exists& exists);
    // Whether the sounds take the "-pixel" suffix: the chart's own pack is in the table and the
    // UI is pixel art.
    static bool pixelSuffix(const rt::Value& uiJson, const std::string& uiType, bool pixelUI);
};
