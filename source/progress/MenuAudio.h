#pragma once

#include <string>

// The sounds and music of the options, save-slot and modifier screens, chosen by the menu sound
// and music skins. Kept to this one pair of calls so the shared menu-skin resolver can take its
// place without touching the screens.
class MenuAudio {
  public:
    enum class Kind { Scroll, Confirm, OptionsMusic };

    // The file to play for the kind. A missing or unreadable skin, a key that names no folder or a
    // folder without the file logs once and falls back to the plain file in assets/sounds or
    // assets/music; "" when that is missing too. Resolve once per screen, not per key press.
    static std::string resolve(Kind kind);
    // A one-shot sound; nothing for "".
    static void play(const std::string& path, double volume);
    // Looping background music; nothing for "".
    static void playMusic(const std::string& path, double volume);
};
