#pragma once

#include "Rng.h"

#include <cstddef>
#include <vector>

// A mono sample buffer and the instruments that play into it. Times are in seconds.
class Synth {
  public:
    static constexpr int kRate = 44100;

    explicit Synth(double seconds, unsigned seed = 1);

    std::vector<float>& samples() { return samples_; }
    double length() const { return double(samples_.size()) / kRate; }

    void kick(double t, double gain = 1.0);
    void snare(double t, double gain = 1.0);
    void hat(double t, bool open, double gain = 1.0);
    void clap(double t, double gain = 1.0);
    void bass(double t, double dur, int midi, double gain = 1.0);
    void lead(double t, double dur, int midi, double gain = 1.0);
    void pad(double t, double dur, int midi, double gain = 1.0);
    void bell(double t, double dur, int midi, double gain = 1.0);
    // A sung note: a buzzing source through two vowel formants, with vibrato. `vowel` 0 "ah" .. 1 "oh".
    void voice(double t, double dur, int midi, double vowel, double gain = 1.0);
    // A falling or rising pitch sweep, for stings and effects.
    void sweep(double t, double dur, double fromHz, double toHz, double gain = 1.0);
    void noiseBurst(double t, double dur, double gain = 1.0, double tone = 0.5);

    // Scales the buffer so its loudest sample is `peak`, after a soft limiter.
    void master(double peak = 0.8);

  private:
    void add(std::size_t i, double v) {
        if (i < samples_.size()) samples_[i] += static_cast<float>(v);
    }

    std::vector<float> samples_;
    Rng rng_;
};

double midiHz(double midi);
