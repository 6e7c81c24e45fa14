#include "engine/audio/OpenALAudioVoice.h"

#include <algorithm>
#include <chrono>

OpenALAudioVoice::OpenALAudioVoice(std::shared_ptr<OpenALContext> context, const rt::Ref<Sound>& sound)
    : ctx_(std::move(context)), decoder_(sound->bytes, sound->name),
      scratch_(kFramesPerBuffer * size_t(decoder_.channels())) {
    alGenSources(1, &source_);
    alGenBuffers(ALsizei(kBuffers), buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE); // no 3-D placement: plain stereo
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    ctx_->voices.push_back(this);
}

OpenALAudioVoice::~OpenALAudioVoice() {
    {
        std::lock_guard<std::mutex> lock(ctx_->mutex); // waits for a refill of this voice to finish
        auto& v = ctx_->voices;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(ALsizei(kBuffers), buffers_.data());
}

void OpenALAudioVoice::reclaimLocked() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !queued_.empty()) {
        ALuint b = 0;
        alSourceUnqueueBuffers(source_, 1, &b);
        const Chunk& c = queued_.front();
        restFrame_ = c.start + c.count;
        restLoop_ = c.loop;
        queued_.pop_front();
        free_.push_back(b);
    }
}

bool OpenALAudioVoice::nextChunkLocked(Chunk& next) {
    if (free_.empty() || decoderDone_) return false;
    if (decodeFrame_ >= decoder_.frames()) {
        if (!looping_ || decoder_.frames() == 0) {
            decoderDone_ = true;
            return false;
        }
        decodeFrame_ = 0;
        ++decodeLoop_;
    }
    next = Chunk{decodeFrame_, 0, decodeLoop_};
    return true;
}

void OpenALAudioVoice::refill(size_t maxBuffers) {
    std::lock_guard<std::mutex> decoding(decodeMutex_);
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        reclaimLocked();
    }
    for (size_t added = 0; added < maxBuffers;) {
        Chunk chunk{};
        uint64_t seeks = 0;
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            if (!nextChunkLocked(chunk)) break;
            seeks = seeks_;
        }
        if (decoderAt_ != chunk.start) decoder_.seek(chunk.start);
        size_t n = decoder_.read(scratch_.data(), kFramesPerBuffer);
        decoderAt_ = chunk.start + int64_t(n);
        std::lock_guard<std::mutex> lock(stateMutex_);
        if (seeks != seeks_) continue; // moved while decoding: start over from the new place
        if (n == 0) {                  // shorter than its header said
            decodeFrame_ = decoder_.frames();
            // A loop that yields nothing even from its start would spin here for ever.
            if (!looping_ || chunk.start == 0) decoderDone_ = true;
            continue;
        }
        ALuint b = free_.back();
        free_.pop_back();
        alBufferData(b, decoder_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                     ALsizei(n * size_t(decoder_.channels()) * 2), decoder_.sampleRate());
        alSourceQueueBuffers(source_, 1, &b);
        chunk.count = int64_t(n);
        queued_.push_back(chunk);
        decodeFrame_ = chunk.start + chunk.count;
        ++added;
    }
    std::lock_guard<std::mutex> lock(stateMutex_);
    startOrFinishLocked();
}

void OpenALAudioVoice::startOrFinishLocked() {
    if (!wantPlaying_) return;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return;
    if (!queued_.empty()) {
        alSourcePlay(source_); // first start, or after the stream ran dry
    } else if (decoderDone_) {
        // Played out: stand at the start again, as a finished sound does.
        ended_ = true;
        wantPlaying_ = false;
        int64_t loop = restLoop_;
        seekLocked(0);
        restLoop_ = decodeLoop_ = loop;
    }
}

OpenALAudioVoice::Heard OpenALAudioVoice::heardLocked() const {
    if (queued_.empty()) return {double(restFrame_), restLoop_};
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    double offset = 0;
    if (ctx_->getSourcei64v) {
        ALint64SOFT v[2] = {0, 0};
        ctx_->getSourcei64v(source_, AL_SAMPLE_OFFSET_LATENCY_SOFT, v);
        offset = double(v[0]) / 4294967296.0; // 32.32 fixed point
        // What is heard lags what the mixer has taken by the output latency.
        if (state == AL_PLAYING) offset -= double(v[1]) * 1e-9 * decoder_.sampleRate();
    } else {
        ALint o = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &o);
        offset = o;
    }
    // Only running dry stops a source with buffers queued: all of them have been heard.
    if (state == AL_STOPPED) offset = 1e18;
    size_t i = 0;
    while (i + 1 < queued_.size() && offset >= double(queued_[i].count))
        offset -= double(queued_[i++].count);
    const Chunk& c = queued_[i];
    return {double(c.start) + std::clamp(offset, 0.0, double(c.count)), c.loop};
}

void OpenALAudioVoice::seekLocked(int64_t frame) {
    alSourceRewind(source_);          // back to the initial state: a stopped source means one that ran dry
    alSourcei(source_, AL_BUFFER, 0); // unqueues everything
    free_.assign(buffers_.begin(), buffers_.end());
    queued_.clear();
    frame = std::clamp<int64_t>(frame, 0, decoder_.frames());
    ++seeks_; // the decoder follows on its next refill
    decodeFrame_ = restFrame_ = frame;
    restLoop_ = decodeLoop_;
    decoderDone_ = false;
    smoother_.reset();
}

void OpenALAudioVoice::play() {
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        ended_ = false;
        wantPlaying_ = true;
    }
    refill(2); // enough to start at once; the streaming thread tops up the rest
}

void OpenALAudioVoice::pause() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    wantPlaying_ = false;
    alSourcePause(source_);
}

bool OpenALAudioVoice::playing() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return wantPlaying_;
}

double OpenALAudioVoice::rawTime() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return heardLocked().frame * 1000.0 / decoder_.sampleRate();
}

double OpenALAudioVoice::time() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    double raw = heardLocked().frame * 1000.0 / decoder_.sampleRate();
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (!ctx_->realTime || state != AL_PLAYING) {
        smoother_.reset();
        return raw;
    }
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return std::min(smoother_.estimate(raw, now), decoder_.frames() * 1000.0 / decoder_.sampleRate());
}

void OpenALAudioVoice::seek(double ms) {
    bool playing = false;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Bounded before the conversion: a script may seek anywhere, NaN included.
        double frame = ms * decoder_.sampleRate() / 1000.0 + 0.5;
        seekLocked(frame > 0 ? int64_t(std::min(frame, double(decoder_.frames()))) : 0);
        playing = wantPlaying_;
    }
    if (playing) refill(2);
}

void OpenALAudioVoice::setGain(double gain) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    alSourcef(source_, AL_GAIN, float(std::max(0.0, gain)));
}

void OpenALAudioVoice::setLooping(bool looping) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    looping_ = looping;
    // A sound already decoded to its end can loop again if asked before it is heard out.
    if (looping && decoderDone_) decoderDone_ = false;
}

int64_t OpenALAudioVoice::loopsDone() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return heardLocked().loop;
}

bool OpenALAudioVoice::ended() const {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return ended_;
}
