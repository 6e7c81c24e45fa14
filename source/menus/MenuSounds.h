#pragma once

#include <string>

// The menus of free play pick their scroll sound and menu music here, in one place, until the
// game has one shared resolver for the menu-sound and menu-music choice files.
class MenuSounds {
  public:
    static constexpr const char* musicChoiceFile = "assets/music/custom_menu_music/custom_menu_music";
    static constexpr const char* fallbackMusic = "assets/music/freakyMenu.ogg";

    // The scroll sound of the menu-sound choice, at volume 0.4.
    static void playScroll();
    // The pack's own scroll sound, for the menus that do not follow the choice.
    static void playDefaultScroll();
    // The menu music of the menu-music choice, looping at volume 1, unless music is playing.
    static void ensureMenuMusic();
    // The music file the choice names; the default one, with a log line, when it names none.
    static std::string menuMusicPath();
};
