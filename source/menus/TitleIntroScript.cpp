/*
 * Maps a beat number and the caller's progress through the intro entry to the one step to perform,
 * holding no state of its own.
 */
#include "source/menus/TitleIntroScript.h"

TitleIntroScript::Beat TitleIntroScript::at(int32_t beat, int32_t shownWacky, int32_t lines,
                                            int32_t endBeat) {
    switch (beat) {
    case 1:
        return {Step::Creators};
    case 3:
        return {Step::Present};
    case 4:
        return {Step::Clear};
    case 5:
        return {Step::FunnyCreatures};
    case 7:
        return {Step::TheseAndLogo};
    case 8:
        return {Step::ClearAndNoLogo};
    case 9:
        return {Step::FirstLine};
    default:
        break;
    }
    if (beat < 10) return {};
    if (beat % 2 == 1 && shownWacky + 1 < lines) return {Step::NextLine};
    if (shownWacky != lines - 1) return {};
    static constexpr Step afterLastLine[] = {Step::Clear, Step::Name1, Step::Name2, Step::Name3, Step::Skip};
    // An entry of three lines shows them on beats 9, 11 and 13, so beat 14 clears, 15 to 17 give
    // the names and 18 skips.
    int32_t d = beat - endBeat;
    return {d >= 1 && d <= 5 ? afterLastLine[d - 1] : Step::Nothing, true};
}
