#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <mutex>
#include <vector>

class OpenALAudioVoice;

// The OpenAL device and context, shared by the device object and its voices so that a voice
// can outlive the device; also the list of voices the streaming thread keeps topped up.
struct OpenALContext {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Position with the output latency (AL_SOFT_source_latency); null when not offered.
    LPALGETSOURCEI64VSOFT getSourcei64v = nullptr;
    // Output that plays in real time (not a loopback rendered on demand): readings are smoothed.
    bool realTime = false;
    // Held while the voices are refilled and while one joins or leaves the list; a voice's own
    // reads and controls never take it, so they never wait on another voice's decoding.
    std::mutex mutex;
    std::vector<OpenALAudioVoice*> voices;

    OpenALContext() = default;
    OpenALContext(const OpenALContext&) = delete;
    OpenALContext& operator=(const OpenALContext&) = delete;
    ~OpenALContext();
    // Makes a context for the device current; false (with the context cleaned up) on failure.
    bool start(ALCdevice* dev, const ALCint* attributes);
};
