/*
 * Picks the audio file for a menu sound or track and plays it. resolve() tries the folder named in
 * the skin file, then the plain path, and its result is meant for play() or playMusic(), which
 * accept the empty string as silence.
 */
#include "source/core/MenuSkin.h"

#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/core/TitleSoundExt.h"

namespace {

// The skin's path for the entry, or the reason there is none.
std::string skinPath(const MenuSkin::Entry& entry, std::string& why) {
    // A skin file that cannot be read or parsed becomes a reason in `why`, so resolve() can still
    // try the plain file.
    try {
        rt::Value folder = JsonFile::read(entry.skinFile).get(entry.key);
        if (!folder.isString()) {
            why = std::string("no ") + entry.key + " folder";
            return "";
        }
        std::string skinFolder = std::string(entry.skinFile);
        // Keeps the skin file's own folder with its slash, since the named folders lie beside that
        // file: "assets/music/custom_menu_music/" for the music skin.
        skinFolder = skinFolder.substr(0, skinFolder.rfind('/') + 1);
        std::string path = skinFolder + folder.asString() + "/" + entry.name + TitleSoundExt::soundExt;
        if (QTBAssets::exists(path)) return path;
        why = path + " does not exist";
    } catch (const rt::Error& e) {
        why = e.what();
    }
    return "";
}

} // namespace

std::string MenuSkin::resolve(const Entry& entry) {
    std::string why;
    std::string path = skinPath(entry, why);
    if (!path.empty()) return path;
    std::string plain = plainPath(entry);
    if (QTBAssets::exists(plain)) {
        RT_LOG(std::string(entry.skinFile) + ": " + why + ", using " + plain);
        return plain;
    }
    // Both failures go in one line, because `why` alone would not show that the plain file was
    // tried.
    RT_LOG(std::string(entry.skinFile) + ": " + why + ", and " + plain + " does not exist; nothing plays");
    return "";
}

std::string MenuSkin::plainPath(const Entry& entry) {
    return std::string(entry.plainFolder) + entry.name + TitleSoundExt::soundExt;
}

void MenuSkin::play(const std::string& path, double volume) {
    if (!path.empty()) OptionalContent::playSound(path, volume);
}

void MenuSkin::playMusic(const std::string& path, double volume) {
    if (path.empty() || !FlxG::sound) return;
    // The file is loaded before the engine is called, so a failed load leaves the current music as
    // it is.
    if (auto music = OptionalContent::sound(path))
        FlxG::sound->playMusic(rt::Value(music), volume, true, nullptr);
}

void MenuSkin::fadeMusicUp(double level, double elapsed) {
    FlxSound* music = FlxG::sound ? FlxG::sound->get_music() : nullptr;
    // Meant to be called every frame with the seconds elapsed: 0.02 seconds adds 0.01. The level
    // is tested before the step, so the last step may end slightly above it.
    if (music && music->get_volume() < level) music->set_volume(music->get_volume() + 0.5 * elapsed);
}
