/*
 * Lets vorbisfile read a sound held in memory as if it were a file: the callbacks move pos_ over
 * the shared bytes, and read and seek work in frames on top of them. A constructed decoder has one
 * or two channels, a positive rate and a known length.
 */
#include "engine/audio/OggDecoder.h"

#include "runtime/Error.h"

#include <algorithm>
#include <cstring>

size_t OggDecoder::readCallback(void* ptr, size_t size, size_t count, void* self) {
    auto& d = *static_cast<OggDecoder*>(self);
    size_t n = std::min(size * count, d.bytes_->size() - d.pos_);
    if (n) std::memcpy(ptr, d.bytes_->data() + d.pos_, n);
    d.pos_ += n;
    return size ? n / size : 0;
}

int OggDecoder::seekCallback(void* self, ogg_int64_t offset, int whence) {
    auto& d = *static_cast<OggDecoder*>(self);
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(d.pos_) : int64_t(d.bytes_->size());
    int64_t to = base + offset;
    // Standing exactly at the end is allowed; vorbisfile seeks there to learn the size.
    if (to < 0 || to > int64_t(d.bytes_->size())) return -1;
    d.pos_ = size_t(to);
    return 0;
}

long OggDecoder::tellCallback(void* self) {
    return long(static_cast<OggDecoder*>(self)->pos_);
}

OggDecoder::OggDecoder(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& name)
    : bytes_(std::move(bytes)) {
    if (bytes_->empty()) throw rt::Error(name + ": the sound file is empty");
    // There is no close callback, as the bytes belong to bytes_ and nothing needs closing.
    ov_callbacks cb{&readCallback, &seekCallback, nullptr, &tellCallback};
    if (ov_open_callbacks(this, &file_, nullptr, 0, cb) != 0)
        throw rt::Error(name + ": not an Ogg Vorbis sound");
    vorbis_info* info = ov_info(&file_, -1);
    channels_ = info ? info->channels : 0;
    rate_ = info ? int32_t(info->rate) : 0;
    frames_ = ov_pcm_total(&file_, -1);
    if (channels_ < 1 || channels_ > 2 || rate_ <= 0 || frames_ < 0) {
        // The destructor does not run when a constructor throws, so the file is cleared here.
        ov_clear(&file_);
        throw rt::Error(name + ": only mono and stereo Ogg Vorbis sounds can be played");
    }
}

OggDecoder::~OggDecoder() {
    ov_clear(&file_);
}

size_t OggDecoder::read(int16_t* out, size_t maxFrames) {
    size_t done = 0;
    while (done < maxFrames) {
        int section = 0;
        // ov_read may return less than asked, hence the loop. The size is in bytes: 4096 stereo
        // frames ask for 16384. The 0, 2, 1 mean little-endian, 16-bit, signed.
        long bytes = ov_read(&file_, reinterpret_cast<char*>(out + done * size_t(channels_)),
                             int((maxFrames - done) * size_t(channels_) * 2), 0, 2, 1, &section);
        if (bytes <= 0) {
            if (bytes == OV_HOLE) continue; // a damaged page: skip it and go on
            break;
        }
        done += size_t(bytes) / (2 * size_t(channels_));
    }
    return done;
}

void OggDecoder::seek(int64_t frame) {
    ov_pcm_seek(&file_, std::clamp<int64_t>(frame, 0, frames_));
}
