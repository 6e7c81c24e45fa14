#pragma once

#include "engine/audio/AudioVoice.h"

#include <memory>

// A voice on the null device: its position is worked out from the device clock when asked.
class NullAudioVoice : public AudioVoice {
  public:
    NullAudioVoice(std::shared_ptr<const double> clock, int64_t frames, int32_t rate)
        : clock_(std::move(clock)), length_(rate > 0 ? frames * 1000.0 / rate : 0) {}

    void play() override;
    void pause() override;
    bool playing() const override;
    double time() const override;
    void seek(double ms) override;
    void setGain(double) override {}
    void setLooping(bool looping) override;
    int64_t loopsDone() const override;
    bool ended() const override;

  private:
    // Position since the last play or seek, with loops and the end applied.
    void settle() const;
    std::shared_ptr<const double> clock_;
    double length_;
    bool looping_ = false;
    mutable bool playing_ = false;
    mutable bool ended_ = false;
    mutable double base_ = 0;        // ms at clockAtBase_
    mutable double clockAtBase_ = 0; // seconds
    mutable int64_t loops_ = 0;
};
