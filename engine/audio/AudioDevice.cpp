/*
 * Picks the sound device: OpenAL unless headless or it fails to open, otherwise the null device,
 * so callers always get one.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "runtime/Log.h"

std::unique_ptr<AudioDevice> AudioDevice::open(bool headless) {
    if (!headless) {
        if (auto device = OpenALAudioDevice::openDefault()) return device;
        RT_LOG("No sound device could be opened; the game runs without sound");
    }
    return std::make_unique<NullAudioDevice>();
}
