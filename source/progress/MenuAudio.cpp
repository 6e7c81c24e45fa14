/*
 * Finds the audio file of a menu sound through the skin's JSON record, falls back to the plain
 * asset, and plays it. resolve() gets the names from choiceOf() and returns a path or "", which
 * the caller keeps and hands to play() or playMusic(). Nothing is cached here, so every resolve()
 * reads and parses the skin file again.
 */
#include "source/progress/MenuAudio.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/QTBAssets.h"

namespace {

struct Choice {
    const char* skinFile; // the JSON record of folder names
    const char* key;
    const char* name; // the file, without the audio extension
    const char* plainFolder;
};

Choice choiceOf(MenuAudio::Kind kind) {
    constexpr const char* sounds = "assets/sounds/custom_menu_sounds/custom_menu_sounds.json";
    constexpr const char* music = "assets/music/custom_menu_music/custom_menu_music.json";
    switch (kind) {
    case MenuAudio::Kind::Scroll:
        return {sounds, "customMenuScroll", "scrollMenu", "assets/sounds/"};
    case MenuAudio::Kind::Confirm:
        return {sounds, "customMenuConfirm", "confirmMenu", "assets/sounds/"};
    case MenuAudio::Kind::OptionsMusic:
        // Leaves the switch for the return below it, so the function returns a value on every
        // path.
        break;
    }
    return {music, "Options", "options", "assets/music/"};
}

constexpr const char* soundExt = ".ogg";

} // namespace

std::string MenuAudio::resolve(Kind kind) {
    Choice c = choiceOf(kind);
    std::string why;
    // A parse error, or another rt::Error, ends up in the reason for the log, so a broken skin
    // file still leads to the plain sound.
    try {
        rt::Value folder = CoolUtil::parseJson(QTBAssets::getText(c.skinFile)).get(c.key);
        std::string skinFolder(c.skinFile);
        // Cuts after the last slash and keeps it, leaving "assets/sounds/custom_menu_sounds/". A
        // folder value of "soft" then gives
        // "assets/sounds/custom_menu_sounds/soft/scrollMenu.ogg".
        skinFolder.resize(skinFolder.rfind('/') + 1);
        // A value that is not a string is turned into text, as the skin format allows.
        std::string path =
            folder.isNull() ? std::string() : skinFolder + folder.toString() + "/" + c.name + soundExt;
        if (!path.empty() && QTBAssets::exists(path)) return path;
        why = path.empty() ? std::string("no ") + c.key + " folder" : path + " does not exist";
    } catch (const rt::Error& e) {
        why = e.what();
    }
    std::string plain = std::string(c.plainFolder) + c.name + soundExt;
    if (QTBAssets::exists(plain)) {
        RT_LOG(std::string(c.skinFile) + ": " + why + ", using " + plain);
        return plain;
    }
    RT_LOG(std::string(c.skinFile) + ": " + why + ", and " + plain + " does not exist; nothing plays");
    return "";
}

void MenuAudio::play(const std::string& path, double volume) {
    if (!path.empty() && FlxG::sound)
        FlxG::sound->play(rt::Value(path), volume, false, nullptr, true, rt::Value());
}

void MenuAudio::playMusic(const std::string& path, double volume) {
    if (!path.empty() && FlxG::sound) FlxG::sound->playMusic(rt::Value(path), volume, true, nullptr);
}
