#pragma once

#include "engine/audio/AudioDevice.h"

// Plays nothing; every voice's position advances with the game time given to update(), so a
// whole song runs deterministically in a test.
class NullAudioDevice : public AudioDevice {
  public:
    NullAudioDevice() : clock_(std::make_shared<double>(0)) {}
    std::unique_ptr<AudioVoice> createVoice(const rt::Ref<Sound>& sound) override;
    void update(double elapsed) override { *clock_ += elapsed; }
    const char* name() const override { return "null"; }

  private:
    std::shared_ptr<double> clock_; // seconds; voices may outlive the device
};
