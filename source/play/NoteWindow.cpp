/*
 * Tests the distance against scaled windows and the lateness against unscaled ones; mine and nuke
 * can only tighten either answer.
 */
#include "source/play/NoteWindow.h"

#include <cmath>

NoteWindow::Result NoteWindow::judge(double lateBy, double timingMultiplier, bool mine, bool nuke,
                                     const Windows& w) {
    double distance = std::fabs(lateBy);
    // With wayoff 160 and a multiplier of 1.5, 200 late gives both canBeHit (200 < 240) and
    // tooLate (200 > 160).
    bool canBeHit = distance < timingMultiplier * w.wayoff;
    bool tooLate = lateBy > w.wayoff;
    if (nuke) {
        canBeHit = canBeHit && distance < timingMultiplier * w.bad;
        tooLate = tooLate || lateBy > w.bad;
    }
    if (mine) {
        canBeHit = canBeHit && distance < timingMultiplier * w.shit;
        tooLate = tooLate || lateBy > w.shit;
    }
    return {canBeHit, tooLate};
}
