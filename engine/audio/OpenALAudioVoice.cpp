#include "engine/audio/OpenALAudioVoice.h"

#include <algorithm>
#include <chrono>

OpenALAudioVoice::OpenALAudioVoice(std::shared_ptr<OpenALContext> context, const rt::Ref<Sound>& sound)
    : ctx_(std::move(context)), decoder_(sound->bytes, sound->name),
      scratch_(kFramesPerBuffer * size_t(decoder_.channels())) {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    alGenSources(1, &source_);
    alGenBuffers(ALsizei(kBuffers), buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE); // no 3-D placement: plain stereo
    ctx_->voices.push_back(this);
}

OpenALAudioVoice::~OpenALAudioVoice() {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    auto& v = ctx_->voices;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(ALsizei(kBuffers), buffers_.data());
}

void OpenALAudioVoice::refillLocked(size_t maxBuffers) {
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
    size_t added = 0;
    while (!free_.empty() && !decoderDone_ && added < maxBuffers) {
        if (decodeFrame_ >= decoder_.frames()) {
            if (!looping_) {
                decoderDone_ = true;
                break;
            }
            decoder_.seek(0);
            decodeFrame_ = 0;
            ++decodeLoop_;
        }
        size_t n = decoder_.read(scratch_.data(), kFramesPerBuffer);
        if (n == 0) { // shorter than its header said
            decodeFrame_ = decoder_.frames();
            if (!looping_ || decoder_.frames() == 0) decoderDone_ = true;
            continue;
        }
        ALuint b = free_.back();
        free_.pop_back();
        alBufferData(b, decoder_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                     ALsizei(n * size_t(decoder_.channels()) * 2), decoder_.sampleRate());
        alSourceQueueBuffers(source_, 1, &b);
        queued_.push_back(Chunk{decodeFrame_, int64_t(n), decodeLoop_});
        decodeFrame_ += int64_t(n);
        ++added;
    }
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
    decoder_.seek(frame);
    decodeFrame_ = restFrame_ = frame;
    restLoop_ = decodeLoop_;
    decoderDone_ = false;
    smoother_.reset();
}

void OpenALAudioVoice::play() {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    ended_ = false;
    wantPlaying_ = true;
    refillLocked(2); // enough to start at once; the streaming thread tops up the rest
}

void OpenALAudioVoice::pause() {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    wantPlaying_ = false;
    alSourcePause(source_);
}

bool OpenALAudioVoice::playing() const {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    return wantPlaying_;
}

double OpenALAudioVoice::rawTime() const {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    return heardLocked().frame * 1000.0 / decoder_.sampleRate();
}

double OpenALAudioVoice::time() const {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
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
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    // Bounded before the conversion: a script may seek anywhere, NaN included.
    double frame = ms * decoder_.sampleRate() / 1000.0 + 0.5;
    seekLocked(frame > 0 ? int64_t(std::min(frame, double(decoder_.frames()))) : 0);
    if (wantPlaying_) refillLocked(2);
}

void OpenALAudioVoice::setGain(double gain) {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    alSourcef(source_, AL_GAIN, float(std::max(0.0, gain)));
}

void OpenALAudioVoice::setLooping(bool looping) {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    looping_ = looping;
    // A sound already decoded to its end can loop again if asked before it is heard out.
    if (looping && decoderDone_) decoderDone_ = false;
}

int64_t OpenALAudioVoice::loopsDone() const {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    return heardLocked().loop;
}

bool OpenALAudioVoice::ended() const {
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    return ended_;
}
