#pragma once

#include "runtime/Record.h"

#include <string>
#include <vector>

// The main menu's choices as plain functions: which entries the options leave, the version line,
// the save-slot label, the donation address and where free play opens.
class MainMenuRules {
  public:
    static constexpr const char* entryNames[] = {"story mode", "freeplay", "donate", "options"};

    // The entries in display order, each switched off by its option (an absent one is off).
    static std::vector<std::string> entries(const rt::Record& options);
    // "v" + the application's version + (" - " + the game-info version unless that is the empty
    // text) + "-" + the VERSION file's text as it is.
    static std::string versionLine(const std::string& appVersion, const rt::Value& gameInfoVersion,
                                   const std::string& versionFile);
    // The character a save slot stands for ("save3" is "spooky"); any other name as it is.
    static std::string slotLabel(const std::string& saveName);
    // The link file's first line, trimmed (a final line break would make an address the browser
    // is never given), with "http://" in front unless it starts with "http://" or "https://"
    // (letter case counts); empty when there is no link.
    static std::string donationAddress(const std::string& linkFile);
    // With exactly one category free play opens on its songs; with none or several the category
    // screen opens (it shows an empty list too). Anything but an array has no category.
    static bool freeplayDirect(const rt::Value& categories);
};
