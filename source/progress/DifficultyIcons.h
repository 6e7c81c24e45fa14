#pragma once

#include "source/progress/DifficultyManager.h"

// The story menu's difficulty icons; their static forwarders to the difficulty table are what
// score keys, the end of a song and free play use.
class DifficultyIcons {
    RT_STATIC_CLASS(DifficultyIcons)
  public:
    static std::string getEndingFP(int32_t difficulty) {
        return DifficultyManager::getDiffEnding(difficulty);
    }
    static int32_t getDefaultDiffFP() { return DifficultyManager::getDefaultDiff(); }
    static rt::Ref<DifficultyChange> changeDifficultyFreeplay(int32_t difficulty, int32_t change = 0) {
        return DifficultyManager::changeDifficulty(difficulty, change);
    }
};
