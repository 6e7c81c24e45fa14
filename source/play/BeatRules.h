#pragma once

#include <cstdint>

// What a beat of the song sets moving: which characters dance, whether the cameras bump.
class BeatRules {
  public:
    struct Modes {
        bool duoMode = false;
        bool opponentPlayer = false;
        bool demoMode = false;
    };
    struct Dancers {
        bool dad = false;
        bool boyfriend = false;
        bool gf = false;
    };
    // A singing character never dances; each dances at most once a beat.
    // A gfSpeed of 0 is no girlfriend dance on any beat, instead of a division by zero.
    static Dancers dancers(int32_t beat, bool sectionExists, int32_t gfSpeed, const Modes& modes,
                           bool dadSinging, bool boyfriendSinging, bool dadHasAnimation);
    // The cameras bump on every fourth beat while zooming is on and the game zoom is below 1.35.
    static bool cameraBump(int32_t beat, bool camZooming, bool endingSong, double gameZoom);
    // The characters of the countdown tick: (dad, boyfriend); gf dances on every tick.
    static Dancers countdownDancers(const Modes& modes);
};
