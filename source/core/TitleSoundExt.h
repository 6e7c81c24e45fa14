#pragma once

#include <string>

// TitleState.soundExt, the extension every music and sound path is built with. It lives below the
// menus so the beat-state bases can reset it; the title screen reflects it as its static.
class TitleSoundExt {
  public:
    static constexpr const char* ogg = ".ogg";
    static std::string soundExt;
};
