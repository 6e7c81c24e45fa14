#pragma once

#include "engine/audio/AudioClockSmoother.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/OpenALContext.h"
#include "engine/audio/Sound.h"

#include <array>
#include <deque>

// A streaming OpenAL source: the sound is decoded a few short buffers ahead of what is heard,
// so a long song starts at once and never holds up a frame.
class OpenALAudioVoice : public AudioVoice {
  public:
    OpenALAudioVoice(std::shared_ptr<OpenALContext> context, const rt::Ref<Sound>& sound);
    ~OpenALAudioVoice() override;

    void play() override;
    void pause() override;
    bool playing() const override;
    double time() const override;
    // The device's own reading, without smoothing between mixer updates.
    double rawTime() const;
    void seek(double ms) override;
    void setGain(double gain) override;
    void setLooping(bool looping) override;
    int64_t loopsDone() const override;
    bool ended() const override;

    // Streaming thread (or the pump of a loopback device): keeps the queue full. Decodes outside
    // the voice's state lock, so reading the clock never waits on it.
    void refill(size_t maxBuffers);

    static constexpr size_t kBuffers = 6;
    static constexpr size_t kFramesPerBuffer = 4096;

  private:
    struct Chunk {
        int64_t start; // frame in the sound
        int64_t count;
        int64_t loop;
    };
    struct Heard {
        double frame;
        int64_t loop;
    };
    Heard heardLocked() const;
    void seekLocked(int64_t frame);
    void reclaimLocked();
    // Where the next chunk starts, wrapping a looping sound; false when nothing is left to decode.
    bool nextChunkLocked(Chunk& next);
    void startOrFinishLocked();

    std::shared_ptr<OpenALContext> ctx_;
    // Decoding: the decoder, its scratch and where it stands. Taken before stateMutex_, never
    // while holding it.
    std::mutex decodeMutex_;
    OggDecoder decoder_;
    std::vector<int16_t> scratch_;
    int64_t decoderAt_ = 0;
    // Everything below, and the OpenAL source.
    mutable std::mutex stateMutex_;
    uint64_t seeks_ = 0; // a chunk decoded before a seek is dropped
    ALuint source_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<ALuint> free_;
    std::deque<Chunk> queued_;
    int64_t decodeFrame_ = 0;
    int64_t decodeLoop_ = 0;
    int64_t restFrame_ = 0; // where the voice stands when nothing is queued
    int64_t restLoop_ = 0;
    bool decoderDone_ = false;
    bool looping_ = false;
    bool wantPlaying_ = false;
    bool ended_ = false;
    mutable AudioClockSmoother smoother_;
};
