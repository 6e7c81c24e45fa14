#include "source/progress/DifficultyIcons.h"

RT_REFLECT(DifficultyIcons, "DifficultyIcons", "DifficultyIcons") {
    b.staticMethod("getEndingFP", &DifficultyIcons::getEndingFP)
        .staticMethod("getDefaultDiffFP", &DifficultyIcons::getDefaultDiffFP)
        .staticMethod("changeDifficultyFreeplay", &DifficultyIcons::changeDifficultyFreeplay, {0});
}
