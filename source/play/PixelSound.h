#pragma once

#include <string>

// The sounds and music of the screens that follow a song (game over, results), which a pixel-art
// player character hears in their "-pixel" variant. A pack without that variant plays the plain
// file, and one without either plays nothing; each fallback is one log line per file.
class PixelSound {
  public:
    static constexpr const char* pixelSuffix = "-pixel";

    // The path to play: base + suffix + extension, else base + extension, else "" (silence).
    static std::string resolve(const std::string& base, const std::string& suffix,
                               const std::string& extension);
};
