/*
 * Makes an OpenAL context current on an already opened device and, on destruction, tears down the
 * context before closing the device it belongs to.
 */
#include "engine/audio/OpenALContext.h"

bool OpenALContext::start(ALCdevice* dev, const ALCint* attributes) {
    // Stored before anything can fail, so the destructor closes the device even after a false
    // return.
    device = dev;
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return false;
    if (alIsExtensionPresent("AL_SOFT_source_latency"))
        getSourcei64v = reinterpret_cast<LPALGETSOURCEI64VSOFT>(alGetProcAddress("alGetSourcei64vSOFT"));
    return true;
}

OpenALContext::~OpenALContext() {
    if (context) {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}
