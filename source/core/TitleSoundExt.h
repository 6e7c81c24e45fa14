#pragma once

#include "runtime/Binding.h"

#include <string>

// TitleState.soundExt, the extension every music and sound path is built with, readable by that
// class name before the title screen exists. The title screen's class takes the name over and
// reflects this same value as its static.
class TitleSoundExt {
    RT_STATIC_CLASS(TitleSoundExt)
  public:
    static constexpr const char* ogg = ".ogg";
    static std::string soundExt;
};
