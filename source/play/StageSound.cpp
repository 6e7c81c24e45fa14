/*
 * Finds the file for a sound or track and hands it to MenuSkin; play and playMusic both go through
 * resolve on every call, so nothing is remembered between them.
 */
#include "source/play/StageSound.h"

#include "runtime/Log.h"
#include "source/core/MenuSkin.h"
#include "source/core/QTBAssets.h"
#include "source/core/TitleSoundExt.h"

std::string StageSound::resolve(const std::string& base, const std::string& suffix) {
    std::string suffixed = base + suffix + TitleSoundExt::soundExt;
    if (QTBAssets::exists(suffixed)) return suffixed;
    std::string plain = base + TitleSoundExt::soundExt;
    if (QTBAssets::exists(plain)) return plain;
    RT_LOG("no " + suffixed + " nor " + plain + "; nothing plays");
    return "";
}

void StageSound::play(const std::string& base, const std::string& suffix, double volume) {
    // When no file is found the call is still made, with an empty path.
    MenuSkin::play(resolve(base, suffix), volume);
}

void StageSound::playMusic(const std::string& base, const std::string& suffix, double volume) {
    MenuSkin::playMusic(resolve(base, suffix), volume);
}
