/*
 * Composes a song from its table entry and renders it as two separate tracks. The constructor
 * makes the melodic choices from the seed, so the same entry gives the same notes whenever it is
 * built. Both renderers then read that finished melody and chord cycle, each with a new synth of
 * its own. Without looping, the backing and the voices have equal length and start together, so
 * they can be played side by side.
 */
#include "Tune.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>

namespace {

// Rhythm templates for one bar: onset step and length, in sixteenths.
const std::vector<std::vector<std::pair<int, int>>> kRhythms = {
    {{0, 4}, {4, 4}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 8}, {8, 4}, {12, 4}},
    {{0, 4}, {6, 2}, {8, 6}, {14, 2}},
    {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
    {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 1}, {11, 1}, {12, 4}},
};
// Semitone offsets of the major pentatonic scale above the tonic.
const int kPentatonic[5] = {0, 2, 4, 7, 9};
const int kIntroBars = 2, kOutroBars = 2;

} // namespace

Tune::Tune(const SongInfo& info) : info_(info) {
    // Every later pick comes from this one sequence, so adding, removing or moving a draw changes
    // the song from that point on.
    Rng rng(info.seed);
    const std::vector<int> progressions[] = {{0, 9, 5, 7}, {0, 7, 9, 5}, {9, 5, 0, 7}};
    progression_ = progressions[rng.below(3)];
    // Slow songs keep to the plainer rhythms.
    const int rhythmChoices = info.bpm < 110 ? 3 : static_cast<int>(kRhythms.size());
    std::vector<SungNote> phrase;
    for (int bar = kIntroBars; bar < info.bars - kOutroBars; ++bar) {
        // p counts four-bar phrases after the intro and q is the bar within one: bar 9 gives p 1
        // and q 3.
        int p = (bar - kIntroBars) / 4, q = (bar - kIntroBars) % 4;
        if (p % 2 == 1) { // the player answers with the opponent's phrase
            // Bar 7 has q 1 and so takes the notes of bar 3, the second bar of the phrase before.
            // Notes are copied by value, so the stored phrase keeps its own bar numbers for the
            // rest of the answer.
            for (SungNote n : phrase)
                if (n.bar - kIntroBars - (p - 1) * 4 == q) {
                    n.bar = bar;
                    n.player = true;
                    melody_.push_back(n);
                }
            continue;
        }
        // Cleared only where a new call starts, so it survives the four answering bars.
        if (q == 0) phrase.clear();
        int degree = 5 + rng.below(3);
        for (auto [step, length] : kRhythms[rng.below(rhythmChoices)]) {
            // Steps range from -2 to 2, and 0 is turned into 1, so a pitch repeats only when the
            // clamp holds it at degree 2 or 11.
            int move = rng.below(5) - 2;
            degree = std::clamp(degree + (move == 0 ? 1 : move), 2, 11);
            // Five degrees make an octave: with root 57, degree 7 gives 57 + 12 + 4 - 12 = 61. The
            // same degree modulo 4 picks the lane, here 3.
            int midi = info.root + 12 * (degree / 5) + kPentatonic[degree % 5] - 12;
            SungNote n{bar, step, length, midi, degree % 4, false};
            phrase.push_back(n);
            melody_.push_back(n);
        }
    }
}

// Must agree with the phrase split in the constructor: odd phrases belong to the player. The intro
// counts as the opponent's and the outro as the player's, though neither has sung notes.
bool Tune::playerBar(int bar) const {
    if (bar < kIntroBars) return false;
    if (bar >= info_.bars - kOutroBars) return true;
    return ((bar - kIntroBars) / 4) % 2 == 1;
}

int Tune::chordRoot(int bar) const {
    // The cycle counts from bar 0, intro included, so the first sung phrase begins on the third
    // chord.
    return progression_[bar % 4];
}
bool Tune::minorChord(int bar) const {
    // Of the roots in use, 9 semitones is the sixth of the major key, whose chord is minor; 0, 5
    // and 7 are major.
    return chordRoot(bar) == 9;
}

std::vector<float> Tune::renderInst(bool loop) const {
    // A loop is exactly its bars long, while the normal track has one more bar for the last notes
    // to ring out.
    Synth s(loop ? info_.bars * 16 * stepSeconds() : seconds(), info_.seed * 7 + 1);
    const double st = stepSeconds();
    Rng rng(info_.seed + 100);
    for (int bar = 0; bar < info_.bars; ++bar) {
        double t0 = bar * 16 * st;
        bool intro = bar < kIntroBars && !loop, last = bar == info_.bars - 1 && !loop;
        // The bass sits two octaves below the key; the pad and the lead add 24 and 36 to climb
        // back up.
        int root = info_.root - 24 + chordRoot(bar);
        int third = minorChord(bar) ? 3 : 4;
        // Drums.
        s.kick(t0);
        if (!last) {
            s.kick(t0 + 8 * st);
            if (!intro && rng.chance(0.5)) s.kick(t0 + (rng.chance(0.5) ? 10 : 14) * st, 0.7);
            for (int step = 0; step < 16; step += 2)
                s.hat(t0 + step * st, step == 14, step % 4 == 0 ? 0.6 : 1.0);
            if (!intro) {
                s.snare(t0 + 4 * st);
                s.snare(t0 + 12 * st);
                if (info_.bpm >= 130) s.clap(t0 + 12 * st, 0.6);
            }
        } else {
            s.noiseBurst(t0, 2.5, 0.35, 0.9);
        }
        // Bass: root and octave on the off-beats.
        if (!last) {
            const int pattern[][2] = {{0, 3}, {4, 2}, {6, 2}, {8, 3}, {12, 2}, {14, 2}};
            for (int i = 0; i < 6; ++i)
                s.bass(t0 + pattern[i][0] * st, pattern[i][1] * st * 0.9, root + (i == 2 || i == 5 ? 12 : 0),
                       intro ? 0.6 : 1.0);
        } else {
            s.bass(t0, 12 * st, root);
        }
        // Chord pad and an arpeggio lead that fills where nobody sings.
        for (int n : {0, third, 7})
            s.pad(t0, 16 * st, root + 24 + n, 1.0);
        bool sung = false;
        for (const SungNote& m : melody_)
            sung = sung || m.bar == bar;
        // Eight eighth notes of chord tones; the third follows the chord, 3 semitones for minor or
        // 4 for major.
        const int arp[] = {0, 7, 12, third + 12, 7, 12, 19, 12};
        for (int i = 0; i < 8 && !last; ++i)
            s.lead(t0 + i * 2 * st, 1.8 * st, root + 36 + arp[i], sung ? 0.5 : 1.0);
        if (last) s.bell(t0, 3.0, root + 36, 1.0);
    }
    s.master(0.7); // leaves room for the encoder's overshoot on drum transients
    return s.samples();
}

std::vector<float> Tune::renderVoices() const {
    Synth s(seconds(), info_.seed * 13 + 5);
    const double st = stepSeconds();
    for (const SungNote& n : melody_) {
        // At 120 bpm a step lasts 0.125 s, so bar 3, step 4 starts at 52 * 0.125 = 6.5 s. Sounding
        // 92 % of the length leaves a small gap between notes.
        double t = (n.bar * 16 + n.step) * st;
        // The two singers differ in register and vowel.
        if (n.player)
            s.voice(t, n.length * st * 0.92, n.midi + 12, 0.15, 0.8);
        else
            s.voice(t, n.length * st * 0.92, n.midi, 0.85, 1.0);
    }
    s.master(0.7);
    return s.samples();
}
