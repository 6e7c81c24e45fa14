/*
 * Defines the shared extension string, which starts out as ".ogg".
 */
#include "source/core/TitleSoundExt.h"

std::string TitleSoundExt::soundExt = TitleSoundExt::ogg;
