/*
 * Answers from its arguments alone, keeping no state, which characters dance on a beat or
 * countdown tick and when the cameras bump.
 */
#include "source/play/BeatRules.h"

BeatRules::Dancers BeatRules::dancers(int32_t beat, bool sectionExists, int32_t gfSpeed, const Modes& m,
                                      bool dadSinging, bool boyfriendSinging, bool dadHasAnimation) {
    Dancers d;
    // With the current section: the computer's singers and every demo singer.
    bool dadBySection = sectionExists && (!(m.duoMode || m.opponentPlayer) || m.demoMode);
    bool bfBySection = sectionExists && (m.opponentPlayer || m.demoMode);
    // Every beat: the people's singers.
    bool bfEveryBeat = !m.opponentPlayer && !m.demoMode;
    // With opponentPlayer alone set, dad dances by this rule and the boyfriend needs a section.
    bool dadEveryBeat = dadHasAnimation && (m.duoMode || m.opponentPlayer) && !m.demoMode;
    d.dad = !dadSinging && (dadBySection || dadEveryBeat);
    d.boyfriend = !boyfriendSinging && (bfBySection || bfEveryBeat);
    // The zero test must stay ahead of the modulo; with a gfSpeed of 2, beats 0, 2 and 4 pass.
    d.gf = gfSpeed != 0 && beat % gfSpeed == 0;
    return d;
}

bool BeatRules::cameraBump(int32_t beat, bool camZooming, bool endingSong, double gameZoom) {
    return !endingSong && camZooming && gameZoom < 1.35 && beat % 4 == 0;
}

BeatRules::Dancers BeatRules::countdownDancers(const Modes& m) {
    return {!m.duoMode || m.opponentPlayer, m.opponentPlayer, true};
}
