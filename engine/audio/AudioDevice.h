#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/audio/Sound.h"

#include <memory>

// Where sounds are played: OpenAL Soft, or a null device whose clock follows game time.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioVoice> createVoice(const rt::Ref<Sound>& sound) = 0;
    // Once per frame with the frame's game time.
    virtual void update(double elapsed) = 0;
    virtual const char* name() const = 0;

    // Headless: the null device. Otherwise OpenAL's default device; without one the game
    // runs silent on the null device, with one log line.
    static std::unique_ptr<AudioDevice> open(bool headless);
};
