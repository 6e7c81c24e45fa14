#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "runtime/Value.h"

#include <map>
#include <string>

// The story menu's character list (assets/images/campaign-ui-char/custom_ui_chars) with the
// animation descriptions and sheets it names, each read once however many characters use it.
class MenuCharacterList {
  public:
    static constexpr const char* folder = "assets/images/campaign-ui-char/";

    MenuCharacterList();
    // The character's entry; null when the list does not hold it.
    rt::Value entry(const std::string& character) const;
    // The description named by `like`; null when it is missing (with one log line).
    rt::Value description(const std::string& like);
    // The shared sheet or the character's own.
    rt::Ref<FlxAtlasFrames> sheet(const std::string& character, bool defaultGraphics);

  private:
    rt::Value list_;
    std::map<std::string, rt::Value> descriptions_;
    std::map<std::string, rt::Ref<FlxAtlasFrames>> sheets_;
};
