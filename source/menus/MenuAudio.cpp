/*
 * Finds the path of a menu sound or piece of music through a skin file, with a plain path to fall
 * back on. The two public methods only supply the skin file and folders; resolve does the work and
 * keeps nothing between calls.
 */
#include "source/menus/MenuAudio.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/QTBAssets.h"
#include "source/menus/JsonFile.h"
#include "source/menus/TitleState.h"

namespace {

struct Skin {
    const char* file;
    const char* folders; // the skin's folders live here
    const char* plain;   // the fallback's folder
};

std::string resolve(const Skin& skin, const std::string& key, const std::string& name) {
    std::string fallback = skin.plain + name + TitleState::soundExt;
    // Filled on each way that does not return a skin path, so one log line serves a missing key, a
    // missing file and a read error alike. The fallback itself is not checked for existence.
    std::string why;
    try {
        rt::Value folder = JsonFile::read(skin.file).get(key);
        if (folder.isString()) {
            std::string path = skin.folders + folder.asString() + "/" + name + TitleState::soundExt;
            if (QTBAssets::exists(path)) return path;
            why = path + " does not exist";
        } else {
            why = "no " + key + " folder";
        }
    } catch (const rt::Error& e) {
        why = e.what();
    }
    RT_LOG(std::string(skin.file) + ": " + why + ", using " + fallback);
    return fallback;
}

} // namespace

std::string MenuAudio::sound(const std::string& key, const std::string& name) {
    return resolve({soundSkin, "assets/sounds/custom_menu_sounds/", "assets/sounds/"}, key, name);
}

std::string MenuAudio::music(const std::string& key, const std::string& name) {
    return resolve({musicSkin, "assets/music/custom_menu_music/", "assets/music/"}, key, name);
}
