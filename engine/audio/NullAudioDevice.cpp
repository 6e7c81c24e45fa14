/*
 * Gives each voice the device's shared clock; a null sound yields a voice of zero length.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/NullAudioVoice.h"

std::unique_ptr<AudioVoice> NullAudioDevice::createVoice(const rt::Ref<Sound>& sound) {
    return std::make_unique<NullAudioVoice>(clock_, sound ? sound->frames : 0, sound ? sound->sampleRate : 0);
}
