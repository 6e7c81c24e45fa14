#pragma once

#include <cstdint>

// One playing instance of a sound on a device. Times are in milliseconds within the sound.
class AudioVoice {
  public:
    virtual ~AudioVoice() = default;
    // Starts or resumes from the current position.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool playing() const = 0;
    // The position being heard right now, in the current loop.
    virtual double time() const = 0;
    virtual void seek(double ms) = 0;
    virtual void setGain(double gain) = 0;
    virtual void setLooping(bool looping) = 0;
    // How many times the heard position has wrapped back to the start.
    virtual int64_t loopsDone() const = 0;
    // Played to the end without looping; the voice is then paused at the start.
    virtual bool ended() const = 0;
};
