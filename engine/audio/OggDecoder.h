#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Decodes Ogg Vorbis from bytes in memory to interleaved 16-bit samples.
class OggDecoder {
  public:
    // Throws rt::Error("<name>: ...") when the bytes are not Ogg Vorbis.
    OggDecoder(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& name);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int32_t channels() const { return channels_; }
    int32_t sampleRate() const { return rate_; }
    int64_t frames() const { return frames_; }
    // Up to maxFrames frames from the current position; 0 at the end.
    size_t read(int16_t* out, size_t maxFrames);
    void seek(int64_t frame);

  private:
    static size_t readCallback(void* ptr, size_t size, size_t count, void* self);
    static int seekCallback(void* self, ogg_int64_t offset, int whence);
    static long tellCallback(void* self);

    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    size_t pos_ = 0;
    OggVorbis_File file_{};
    int32_t channels_ = 0;
    int32_t rate_ = 0;
    int64_t frames_ = 0;
};
