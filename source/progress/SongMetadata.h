#pragma once

#include "runtime/Binding.h"

#include <string>

// One song that free play lists: its name, the week whose record art it shows, its character.
class SongMetadata : public rt::Object {
    RT_CLASS(SongMetadata)
  public:
    SongMetadata(std::string song = "", int32_t week = 0, std::string songCharacter = "")
        : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)) {}
    std::string songName;
    int32_t week;
    std::string songCharacter;
};
