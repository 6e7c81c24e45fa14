#pragma once

#include <string>

// Sounds and music that a stage style varies by a suffix ("-pixel"): the results screen's replay
// sound and the game-over screen's sounds. The suffixed file, else the plain one, else silence
// with one log line.
class StageSound {
  public:
    // base + suffix + TitleState.soundExt when it exists, else base + soundExt, else "".
    static std::string resolve(const std::string& base, const std::string& suffix);
    // A one-shot sound of the resolved file; nothing when there is none.
    static void play(const std::string& base, const std::string& suffix, double volume = 1);
    // The looping music of the resolved file; nothing when there is none.
    static void playMusic(const std::string& base, const std::string& suffix, double volume = 1);
};
