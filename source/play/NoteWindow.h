#pragma once

// Whether a note played by a person can be hit this frame, and whether it has passed for good.
// The hit window widens with the note's timing multiplier; the late edge does not. Mines only
// count within the shit window and nukes within the bad window.
class NoteWindow {
  public:
    struct Windows {
        double wayoff, bad, shit; // milliseconds, from the judge
    };
    struct Result {
        bool canBeHit;
        bool tooLate;
    };
    // lateBy: song position minus the note's time (positive when late).
    static Result judge(double lateBy, double timingMultiplier, bool mine, bool nuke, const Windows& w);
};
