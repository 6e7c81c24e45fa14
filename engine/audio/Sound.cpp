/*
 * Builds a Sound from encoded Ogg bytes, opening a decoder on them once to learn the channels,
 * sample rate and frame count; loading from a path only reads the file and takes the same route.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/OggDecoder.h"
#include "engine/platform/FileGate.h"
#include "runtime/Error.h"

rt::Ref<Sound> Sound::fromFile(const std::string& path) {
    std::string bytes = FileGate::read(path);
    return fromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), path);
}

rt::Ref<Sound> Sound::fromBytes(std::vector<uint8_t> bytes, const std::string& name) {
    // The probe and the finished Sound share this one read-only block.
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    OggDecoder probe(shared, name);
    return rt::Ref<Sound>(new Sound(name, shared, probe.channels(), probe.sampleRate(), probe.frames()));
}

RT_REFLECT(Sound, "Sound", "openfl.media.Sound") {
    b.field("name", &Sound::name)
        .field("channels", &Sound::channels)
        .field("sampleRate", &Sound::sampleRate)
        .property("length",
                  &Sound::get_length); // no fromFile: scripts read files only through the game's facade
}
