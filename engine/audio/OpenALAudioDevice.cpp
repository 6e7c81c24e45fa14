/*
 * Opens OpenAL output in two forms, each sharing its context with its voices. The default device
 * starts a thread that pumps the voices' streams until destruction; the loopback device has no
 * thread, so its owner calls pump to queue audio and then render to fetch the mix.
 */
#include "engine/audio/OpenALAudioDevice.h"

#include "engine/audio/OpenALAudioVoice.h"

#include <chrono>

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::openDefault() {
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) return nullptr;
    auto ctx = std::make_shared<OpenALContext>();
    if (!ctx->start(dev, nullptr)) return nullptr;
    // Makes the voices' time() smooth its readings against the steady clock while they play.
    ctx->realTime = true;
    return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(ctx, "OpenAL", true));
}

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::openLoopback(int32_t rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* dev = open ? open(nullptr) : nullptr;
    if (!dev || !render) return nullptr;
    ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_SHORT_SOFT,
                           ALC_FREQUENCY,
                           rate,
                           0};
    auto ctx = std::make_shared<OpenALContext>();
    if (!ctx->start(dev, attributes)) return nullptr;
    auto device = std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(ctx, "OpenAL loopback", false));
    device->renderSamples_ = render;
    return device;
}

OpenALAudioDevice::OpenALAudioDevice(std::shared_ptr<OpenALContext> ctx, const char* name, bool streamThread)
    : ctx_(std::move(ctx)), name_(name) {
    if (streamThread) {
        running_ = true;
        thread_ = std::thread([this] { streamLoop(); });
    }
}

OpenALAudioDevice::~OpenALAudioDevice() {
    running_ = false;
    // The thread uses this object and ctx_, so it must finish before the members go.
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<AudioVoice> OpenALAudioDevice::createVoice(const rt::Ref<Sound>& sound) {
    return std::make_unique<OpenALAudioVoice>(ctx_, sound);
}

void OpenALAudioDevice::pump() {
    // A voice's destructor takes this same mutex to leave the list, so no voice disappears during
    // the loop.
    std::lock_guard<std::mutex> lock(ctx_->mutex);
    for (auto* v : ctx_->voices)
        v->refill(OpenALAudioVoice::kBuffers);
}

void OpenALAudioDevice::render(int16_t* out, int32_t frames) {
    // Does nothing on a default device, which has no render function. out needs room for two
    // samples per frame.
    if (renderSamples_) renderSamples_(ctx_->device, out, frames);
}

// Wakes often enough that a few short buffers never run dry, whatever the game's frames do.
void OpenALAudioDevice::streamLoop() {
    // At 44100 Hz a buffer of 4096 frames lasts about 93 ms, far longer than the 5 ms sleep.
    while (running_) {
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
