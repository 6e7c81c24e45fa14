/*
 * Plays the scroll sounds and starts the menu music, taking the music path from a choice file. A
 * missing, broken or unmatched choice ends at the fallback track, so it costs a log line and not
 * the music.
 */
#include "source/menus/MenuSounds.h"

#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/QTBAssets.h"
#include "source/input/MenuScrollSound.h"

namespace {
void playAtScrollVolume(const std::string& path) {
    FlxG::sound->play(rt::Value(QTBAssets::getSound(path)), 0.4, false, nullptr, true, rt::Value());
}
} // namespace

void MenuSounds::playScroll() {
    playAtScrollVolume(MenuScrollSound::resolve());
}

void MenuSounds::playDefaultScroll() {
    playAtScrollVolume(MenuScrollSound::fallback);
}

void MenuSounds::ensureMenuMusic() {
    FlxSound* music = FlxG::sound->get_music();
    // Whatever is already playing stays, even when it is not the chosen track.
    if (music && music->get_playing()) return;
    FlxG::sound->playMusic(rt::Value(QTBAssets::getSound(menuMusicPath())), 1, true, nullptr);
}

std::string MenuSounds::menuMusicPath() {
    try {
        auto text = QTBAssets::getJson(musicChoiceFile);
        // A missing choice file gives a null value, which takes the same branch as a Menu field
        // that is not a string.
        rt::Value folder = text ? CoolUtil::parseJson(*text).get("Menu") : rt::Value();
        if (folder.isString()) {
            // A Menu of "abc" gives assets/music/custom_menu_music/abc/freakyMenu.ogg, returned
            // only when it exists.
            std::string path = "assets/music/custom_menu_music/" + folder.asString() + "/freakyMenu.ogg";
            if (QTBAssets::exists(path)) return path;
            RT_LOG(std::string(musicChoiceFile) + ": " + path + " does not exist, using " + fallbackMusic);
        } else {
            RT_LOG(std::string(musicChoiceFile) + ": no Menu folder, using " + fallbackMusic);
        }
    } catch (const rt::Error& e) {
        RT_LOG(std::string(musicChoiceFile) + ": " + e.what() + ", using " + fallbackMusic);
    }
    return fallbackMusic;
}
