/*
 * Decides what a set of pressed or released keys does, without touching a note itself. choose
 * reduces the hittable notes to one candidate per lane plus the duplicates, and decide weighs
 * those lanes against the keys. eventPosition is independent of both and places a key event in
 * song time.
 */
#include "source/play/InputRules.h"

#include <algorithm>
#include <cmath>

InputRules::Choice InputRules::choose(const std::vector<Hittable>& hittable) {
    Choice choice;
    // An entry means something only once laneHasCandidate is set for its lane.
    std::array<size_t, 4> laneCandidate{};
    std::vector<size_t> order; // candidates in the order they became one
    for (size_t i = 0; i < hittable.size(); ++i) {
        int32_t lane = hittable[i].lane;
        if (lane < 0 || lane > 3) continue;
        size_t l = size_t(lane);
        if (!choice.laneHasCandidate[l]) {
            choice.laneHasCandidate[l] = true;
            laneCandidate[l] = i;
            order.push_back(i);
            continue;
        }
        // Notes are compared with the lane's current candidate, not with each other. After a head
        // at 100, a head at 105 is a duplicate, one at 110 is passed over (the window is strict)
        // and one at 80 takes the lane.
        const Hittable& current = hittable[laneCandidate[l]];
        const bool near = std::fabs(hittable[i].strumTime - current.strumTime) < duplicateWindow;
        if (near && hittable[i].sustain == current.sustain) {
            choice.duplicates.push_back(i);
        } else if (near ? current.sustain : hittable[i].strumTime < current.strumTime) {
            order.erase(std::find(order.begin(), order.end(), laneCandidate[l]));
            laneCandidate[l] = i;
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return hittable[a].strumTime < hittable[b].strumTime; });
    choice.candidates = std::move(order);
    return choice;
}

InputRules::Outcome InputRules::decide(const std::array<bool, 4>& keyed, const Choice& choice,
                                       bool ghostTapping, bool demoMode, int32_t mashViolations,
                                       bool isRelease) {
    bool stray = false;
    for (size_t lane = 0; lane < 4; ++lane)
        stray = stray || (keyed[lane] && !choice.laneHasCandidate[lane]);
    bool anyCandidate = !choice.candidates.empty();
    Outcome out;
    out.hit = anyCandidate && !stray;
    out.missEveryKey = !out.hit && !ghostTapping && !isRelease;
    // Some key hit an empty lane while a candidate was waiting. At a count of 4 the counter rises;
    // at 5 the penalty comes instead, never both.
    if (stray && anyCandidate && ghostTapping && !demoMode) {
        out.raiseMash = mashViolations < mashLimit;
        out.mashPenalty = !out.raiseMash;
    }
    return out;
}

double InputRules::eventPosition(double framePosition, double previousFramePosition, double ageMs) {
    double position = framePosition - std::max(ageMs, 0.0);
    // A position that went back (a restart) is no floor.
    if (previousFramePosition > framePosition) return position;
    // With the frame at 1000 and the previous one at 984, an age of 5 gives 995, and an age of 30
    // gives 984 rather than 970.
    return std::max(position, previousFramePosition);
}
