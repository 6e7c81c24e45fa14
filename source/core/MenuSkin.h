#pragma once

#include <string>

// The menus' sounds and music, chosen by the sound and music skin files: each key of a skin file
// names a folder that holds the file. A missing or unreadable skin, a key that names no folder or
// a folder without the file falls back, with a log line, to the plain file in assets/sounds or
// assets/music, and to nothing when that is missing too. Resolve once per screen, not per move.
class MenuSkin {
  public:
    struct Entry {
        const char* skinFile; // the JSON record of folder names
        const char* key;      // its field naming the folder
        const char* name;     // the file, without the audio extension
        const char* plainFolder;
    };
    static constexpr const char* soundSkin = "assets/sounds/custom_menu_sounds/custom_menu_sounds.json";
    static constexpr const char* musicSkin = "assets/music/custom_menu_music/custom_menu_music.json";
    static constexpr Entry scroll{soundSkin, "customMenuScroll", "scrollMenu", "assets/sounds/"};
    static constexpr Entry confirm{soundSkin, "customMenuConfirm", "confirmMenu", "assets/sounds/"};
    // The skins name no cancel sound: only its plain path is used.
    static constexpr Entry cancel{soundSkin, "", "cancelMenu", "assets/sounds/"};
    static constexpr Entry menuMusic{musicSkin, "Menu", "freakyMenu", "assets/music/"};
    static constexpr Entry optionsMusic{musicSkin, "Options", "options", "assets/music/"};

    // The path to play, with TitleState.soundExt; "" when neither the skin's file nor the plain
    // one exists.
    static std::string resolve(const Entry& entry);
    // The plain file in assets/sounds or assets/music, for screens that ignore the skin.
    static std::string plainPath(const Entry& entry);
    // A one-shot sound, freed when it ends; nothing for an empty path or an unreadable file.
    static void play(const std::string& path, double volume);
    // The background music, looping; nothing for an empty path or an unreadable file.
    static void playMusic(const std::string& path, double volume);
    // The music's volume rises by half a unit a second while it is below the menu's level.
    static void fadeMusicUp(double level, double elapsed);
};
