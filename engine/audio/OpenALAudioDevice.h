#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenALContext.h"

#include <atomic>
#include <thread>

// OpenAL Soft output. A thread keeps every voice's stream topped up; a loopback device (for
// measuring) has no thread and is pumped and rendered by its owner instead.
class OpenALAudioDevice : public AudioDevice {
  public:
    // The default output device; null when there is none.
    static std::unique_ptr<OpenALAudioDevice> openDefault();
    // Renders into memory (ALC_SOFT_loopback) as 16-bit stereo at the rate; null when unsupported.
    static std::unique_ptr<OpenALAudioDevice> openLoopback(int32_t rate);
    ~OpenALAudioDevice() override;

    std::unique_ptr<AudioVoice> createVoice(const rt::Ref<Sound>& sound) override;
    void update(double) override {}
    const char* name() const override { return name_; }
    bool hasLatencyClock() const { return ctx_->getSourcei64v != nullptr; }
    // The device state its voices share, with the lock the refills run under.
    OpenALContext& context() const { return *ctx_; }

    // Loopback only: tops up the streams, then mixes frames of interleaved stereo.
    void pump();
    void render(int16_t* out, int32_t frames);

  private:
    OpenALAudioDevice(std::shared_ptr<OpenALContext> ctx, const char* name, bool streamThread);
    void streamLoop();

    std::shared_ptr<OpenALContext> ctx_;
    const char* name_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
};
