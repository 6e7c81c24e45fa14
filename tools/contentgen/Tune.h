#pragma once

#include "SongList.h"
#include "Synth.h"

#include <vector>

// One sung note on the song's sixteenth-note grid. Column is the chart lane it maps to.
struct SungNote {
    int bar, step, length; // steps
    int midi;
    int column;
    bool player;
};

// A song worked out from its SongInfo: chords, groove and a call-and-response melody that the
// opponent sings and the player answers. The same notes drive the voices track and the charts.
class Tune {
  public:
    explicit Tune(const SongInfo& info);

    double stepSeconds() const { return 15.0 / info_.bpm; }
    double seconds() const { return (info_.bars + 1) * 16 * stepSeconds(); }
    // The player's side sings (or, without singing, is in focus) in this bar.
    bool playerBar(int bar) const;
    const std::vector<SungNote>& melody() const { return melody_; }

    // `loop` leaves out the ending and cuts the track to whole bars, so it repeats seamlessly.
    std::vector<float> renderInst(bool loop = false) const;
    std::vector<float> renderVoices() const;

  private:
    int chordRoot(int bar) const;
    bool minorChord(int bar) const;

    SongInfo info_;
    std::vector<int> progression_; // semitone offsets of the chord roots, one per bar in a 4-bar cycle
    std::vector<SungNote> melody_;
};
