#pragma once

#include <cstdint>

// What the title intro does on a beat: a fixed script for beats 1 to 9 (creators, "present",
// the portal logo, the first line of the intro entry), then the entry's further lines on odd
// beats and, once it is all shown, a clear, the three game names and the skip.
class TitleIntroScript {
  public:
    enum class Step {
        Nothing,
        Creators,       // every line of the creators list
        Present,        // "present"
        Clear,          // delete the lines shown
        FunnyCreatures, // "Funny creatures", "on"
        TheseAndLogo,   // "these homosexuals", portal logo shown
        ClearAndNoLogo, // delete the lines, portal logo hidden
        FirstLine,      // the entry's first line
        NextLine,       // the entry's next line
        Name1,
        Name2,
        Name3,
        Skip,
    };
    struct Beat {
        Step step = Step::Nothing;
        // The whole entry is shown (the end of the intro counts from its last line): logged.
        bool entryShown = false;
    };

    static constexpr const char* present = "present";
    static constexpr const char* funnyCreatures = "Funny creatures";
    static constexpr const char* on = "on";
    static constexpr const char* these = "these homosexuals";

    // shownWacky: index of the entry line shown last; lines: the entry's length; endBeat: the
    // beat that showed the last line so far.
    static Beat at(int32_t beat, int32_t shownWacky, int32_t lines, int32_t endBeat);
};
