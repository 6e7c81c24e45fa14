/*
 * Synthesises drums, pitched instruments and a sung voice by adding samples into one shared
 * buffer. Overlapping notes simply sum, and whatever rings past the end of the buffer is dropped
 * by add. The noisy instruments and the voice draw from one generator, so changing the order of
 * calls changes their noise even with the same seed. The master step belongs after the last note,
 * since it bends and rescales the whole mix.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

// Note 69 is 440 Hz and 12 semitones double the pitch, so 57 gives 220 Hz.
double midiHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// Resonant band-pass biquad (constant peak gain), for the vowel formants.
struct BandPass {
    // The x and y fields remember the last two inputs and outputs, so a filter belongs to one
    // continuous signal. The usual b1 term is zero for this shape and is left out.
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double hz, double q) {
        double w = 2 * M_PI * hz / Synth::kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    }
    double step(double x) {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The oscillators take phase in cycles, not radians, and ignore whole cycles: saw(0.25) is 0.5,
// and saw(0.5) wraps to -1.
double saw(double phase) {
    return 2 * (phase - std::floor(phase + 0.5));
}
double square(double phase) {
    return phase - std::floor(phase) < 0.5 ? 1 : -1;
}
double tri(double phase) {
    return 4 * std::abs(phase - std::floor(phase + 0.5)) - 1;
}

} // namespace

Synth::Synth(double seconds, unsigned seed) : samples_(static_cast<size_t>(seconds * kRate)), rng_(seed) {}

void Synth::kick(double t, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double phase = 0;
    for (int i = 0; i < kRate * 0.35; ++i) {
        double s = double(i) / kRate;
        // The pitch falls from 155 Hz towards 45 Hz and is near 50 Hz after 0.1 s. As it keeps
        // changing, phase is summed sample by sample instead of computed as pitch times time.
        double hz = 45 + 110 * std::exp(-s * 30);
        phase += hz / kRate;
        add(start + i, gain * 0.9 * std::sin(2 * M_PI * phase) * std::exp(-s * 9));
    }
}

void Synth::snare(double t, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double last = 0;
    for (int i = 0; i < kRate * 0.25; ++i) {
        double s = double(i) / kRate;
        double n = rng_.range(-1, 1);
        // The difference between neighbouring noise values removes the low end, leaving a bright
        // hiss; the 185 Hz tone added below dies away faster than this noise.
        double hp = n - last;
        last = n;
        add(start + i,
            gain * (0.45 * hp * std::exp(-s * 16) + 0.35 * std::sin(2 * M_PI * 185 * s) * std::exp(-s * 25)));
    }
}

void Synth::clap(double t, double gain) {
    // Three bursts start 11 ms apart and last 120 ms, so they overlap into one ragged clap.
    for (int k = 0; k < 3; ++k)
        noiseBurst(t + k * 0.011, 0.12, gain * 0.5, 0.8);
}

void Synth::hat(double t, bool open, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    // An open hat rings for 0.3 s with a slow decay, a closed one for 0.08 s with a fast one.
    double decay = open ? 12 : 55, last = 0;
    for (int i = 0; i < kRate * (open ? 0.3 : 0.08); ++i) {
        double s = double(i) / kRate;
        double n = rng_.range(-1, 1);
        add(start + i, gain * 0.22 * (n - last) * std::exp(-s * decay));
        last = n;
    }
}

void Synth::noiseBurst(double t, double dur, double gain, double tone) {
    size_t start = static_cast<size_t>(t * kRate);
    double lp = 0;
    for (int i = 0; i < kRate * dur; ++i) {
        double s = double(i) / kRate;
        double n = rng_.range(-1, 1);
        // One-pole low-pass: a tone of 1 lets the noise through unchanged, and smaller values make
        // it duller.
        lp += (n - lp) * tone;
        // Dividing by dur makes the fade fit the length, ending near e^-6, about 0.0025, for short
        // and long bursts alike.
        add(start + i, gain * lp * std::exp(-s * 6 / dur));
    }
}

void Synth::bass(double t, double dur, int midi, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double hz = midiHz(midi), lp = 0;
    // The extra 0.05 s holds the release after dur; without it the note would stop abruptly and
    // click.
    int n = static_cast<int>((dur + 0.05) * kRate);
    for (int i = 0; i < n; ++i) {
        double s = double(i) / kRate;
        double env = std::min(1.0, s * 300) * std::exp(-s * 2.5) * (s > dur ? std::exp(-(s - dur) * 60) : 1);
        double raw = 0.6 * saw(hz * s) + 0.4 * std::sin(2 * M_PI * hz * s);
        // The filter opens at 0.29 and closes towards 0.04, which gives a bright pluck that
        // darkens.
        double cut = 0.04 + 0.25 * std::exp(-s * 12);
        lp += (raw - lp) * cut;
        add(start + i, gain * 0.55 * lp * env);
    }
}

void Synth::lead(double t, double dur, int midi, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double hz = midiHz(midi), lp = 0;
    int n = static_cast<int>((dur + 0.08) * kRate);
    for (int i = 0; i < n; ++i) {
        double s = double(i) / kRate;
        double env = std::min(1.0, s * 200) * std::exp(-s * 5) * (s > dur ? std::exp(-(s - dur) * 40) : 1);
        // Two squares 0.4 % apart drift in and out of phase, which thickens the sound; at 440 Hz
        // they beat about 1.8 times a second.
        double raw = 0.5 * square(hz * s) + 0.5 * square(hz * 1.004 * s);
        lp += (raw - lp) * 0.18;
        add(start + i, gain * 0.16 * lp * env);
    }
}

void Synth::pad(double t, double dur, int midi, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double hz = midiHz(midi);
    int n = static_cast<int>((dur + 0.3) * kRate);
    for (int i = 0; i < n; ++i) {
        double s = double(i) / kRate;
        double env = std::min(1.0, s * 4) * (s > dur ? std::exp(-(s - dur) * 10) : 1);
        add(start + i, gain * 0.07 * env * (tri(hz * s) + 0.5 * tri(hz * 2.003 * s)));
    }
}

void Synth::bell(double t, double dur, int midi, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double hz = midiHz(midi);
    for (int i = 0; i < kRate * dur; ++i) {
        double s = double(i) / kRate;
        // Frequency modulation at 3.5 times the pitch gives a metallic strike, and as its depth
        // fades from 2 the tone becomes close to a plain sine.
        double mod = std::sin(2 * M_PI * hz * 3.5 * s) * 2 * std::exp(-s * 6);
        add(start + i, gain * 0.25 * std::sin(2 * M_PI * hz * s + mod) * std::exp(-s * 4 / dur));
    }
}

void Synth::voice(double t, double dur, int midi, double vowel, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double hz = midiHz(midi), phase = 0;
    // Vowel 0 puts the two lower formants at 700 and 1200 Hz, vowel 1 at 450 and 850 Hz; the third
    // stays fixed. The filters are made anew for a note, so nothing carries over from the one
    // before.
    BandPass f1(700 - 250 * vowel, 6), f2(1200 - 350 * vowel, 8), f3(2600, 10);
    int n = static_cast<int>((dur + 0.06) * kRate);
    for (int i = 0; i < n; ++i) {
        double s = double(i) / kRate;
        // Vibrato of 0.8 % grows in over a third of a second, so short notes stay nearly straight.
        double vib = 1 + 0.008 * std::sin(2 * M_PI * 5.5 * s) * std::min(1.0, s * 3);
        // A short scoop up into the note, as singers do.
        double scoop = 1 - 0.03 * std::exp(-s * 40);
        phase += hz * vib * scoop / kRate;
        double src = saw(phase) + 0.3 * rng_.range(-1, 1) * std::exp(-s * 30);
        double env = std::min(1.0, s * 60) * (s > dur ? std::exp(-(s - dur) * 50) : 1);
        double out = 1.4 * f1.step(src) + 1.0 * f2.step(src) + 0.3 * f3.step(src);
        add(start + i, gain * 0.55 * out * env);
    }
}

void Synth::sweep(double t, double dur, double fromHz, double toHz, double gain) {
    size_t start = static_cast<size_t>(t * kRate);
    double phase = 0;
    for (int i = 0; i < kRate * dur; ++i) {
        // k runs from 0 to 1 across the sweep, moving the pitch linearly and fading the level to
        // silence by the end.
        double s = double(i) / kRate, k = s / dur;
        phase += (fromHz + (toHz - fromHz) * k) / kRate;
        add(start + i, gain * 0.4 * square(phase) * (1 - k) * std::min(1.0, s * 200));
    }
}

void Synth::master(double peak) {
    double most = 0;
    for (float& v : samples_) {
        v = static_cast<float>(std::tanh(v * 1.2));
        most = std::max(most, double(std::abs(v)));
    }
    // A silent buffer has no peak to divide by and is left as it is.
    if (most > 0)
        for (float& v : samples_)
            v = static_cast<float>(v * peak / most);
}
