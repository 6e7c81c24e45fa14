#pragma once

#include "runtime/Binding.h"

#include <memory>
#include <string>
#include <vector>

// An Ogg Vorbis sound as loaded from a file: the encoded bytes (decoded by each voice as it
// plays, so a long song loads at once) and what a player needs to know about it.
class Sound : public rt::Object {
    RT_CLASS(Sound)
  public:
    // Throws rt::Error naming the file when it cannot be read or is not Ogg Vorbis.
    static rt::Ref<Sound> fromFile(const std::string& path);
    static rt::Ref<Sound> fromBytes(std::vector<uint8_t> bytes, const std::string& name);

    const std::string name;
    const std::shared_ptr<const std::vector<uint8_t>> bytes;
    const int32_t channels;
    const int32_t sampleRate;
    const int64_t frames; // per channel

    double get_length() const { return sampleRate > 0 ? frames * 1000.0 / sampleRate : 0; }

  private:
    Sound(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes, int32_t channels, int32_t rate,
          int64_t frames)
        : name(std::move(name)), bytes(std::move(bytes)), channels(channels), sampleRate(rate),
          frames(frames) {}
};
