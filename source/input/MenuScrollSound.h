#pragma once

#include <string>

// The scroll sound of the menus that follow the menu-sound choice file.
class MenuScrollSound {
  public:
    static constexpr const char* choiceFile = "assets/sounds/custom_menu_sounds/custom_menu_sounds.json";
    static constexpr const char* fallback = "assets/sounds/scrollMenu.ogg";

    // The chosen folder's scroll sound; the default one, with a log line, when the choice file is
    // missing, unreadable or names no folder holding the sound. Read once per screen, not per move.
    static std::string resolve();
};
