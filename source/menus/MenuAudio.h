#pragma once

#include <string>

// Where the menus' sounds and music are: the menu sound skin and the menu music skin name a
// folder per key. A missing skin, key or file logs and falls back to the plain file under
// assets/sounds/ or assets/music/. The one place the menus ask, until the shared resolver of the
// core folder takes its place.
class MenuAudio {
  public:
    static constexpr const char* soundSkin = "assets/sounds/custom_menu_sounds/custom_menu_sounds.json";
    static constexpr const char* musicSkin = "assets/music/custom_menu_music/custom_menu_music.json";

    // sound("customMenuConfirm", "confirmMenu"): the path to play, with TitleState.soundExt.
    static std::string sound(const std::string& key, const std::string& name);
    // music("Menu", "freakyMenu").
    static std::string music(const std::string& key, const std::string& name);
};
