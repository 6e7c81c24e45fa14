#include "source/core/TitleSoundExt.h"

std::string TitleSoundExt::soundExt = TitleSoundExt::ogg;

RT_REFLECT(TitleSoundExt, "TitleState", "TitleState") {
    b.staticField("soundExt", &TitleSoundExt::soundExt);
}
