/*
 * Decodes a PNG on a detached thread and passes the result back through state that the job and the
 * worker own jointly. The constructor rejects a bad header before the thread starts, the worker
 * posts its surface under the lock, and take() turns that surface into a bitmap. If the job is
 * destroyed first, the worker finds the abandoned flag and frees the surface itself.
 */
#include "engine/render/PngDecodeJob.h"

#include "runtime/Error.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <condition_variable>
#include <mutex>
#include <thread>

struct PngDecodeJob::Shared {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    SDL_Surface* surface = nullptr;
    // The worker reads this without the lock, so nothing else may touch it once the thread runs.
    std::string bytes;
    std::string name; // main thread only
};

namespace {

// Plain C decoding only: no runtime object is touched off the main thread.
SDL_Surface* decode(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

} // namespace

PngDecodeJob::PngDecodeJob(std::string bytes, const std::string& name) : shared_(std::make_shared<Shared>()) {
    if (bytes.empty()) throw rt::Error(name + " does not decode as PNG: the file is empty");
    ImageLimits::checkPngHeader(reinterpret_cast<const uint8_t*>(bytes.data()),
                                std::min(bytes.size(), ImageLimits::kPngHeaderBytes), name);
    shared_->bytes = std::move(bytes);
    shared_->name = name;
    // The loader's one-time set-up happens here, never on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    std::thread([shared = shared_] {
        // Decoding runs outside the lock, so done() and the destructor do not wait for it.
        SDL_Surface* surface = decode(shared->bytes);
        std::lock_guard<std::mutex> hold(shared->lock);
        shared->bytes.clear();
        if (shared->abandoned) {
            SDL_FreeSurface(surface);
            return;
        }
        shared->surface = surface;
        // Set even when decoding failed and the surface is null; otherwise take() would wait
        // forever.
        shared->done = true;
        shared->finished.notify_all();
    }).detach();
}

PngDecodeJob::~PngDecodeJob() {
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->abandoned = true;
    if (shared_->surface) SDL_FreeSurface(shared_->surface);
    shared_->surface = nullptr;
}

bool PngDecodeJob::done() const {
    std::lock_guard<std::mutex> hold(shared_->lock);
    return shared_->done;
}

rt::Ref<BitmapData> PngDecodeJob::take() {
    SDL_Surface* surface;
    {
        std::unique_lock<std::mutex> hold(shared_->lock);
        shared_->finished.wait(hold, [this] { return shared_->done; });
        surface = shared_->surface;
        // Ownership moves to this call, so the destructor does not free the surface again; a
        // second take() returns null.
        shared_->surface = nullptr;
    }
    if (!surface) return nullptr;
    rt::Ref<BitmapData> bitmap;
    // The header check reserved nothing, so images held since then can have used up the budget.
    try {
        bitmap = BitmapData::fromSurface(surface);
    } catch (const ImageLimits::OverBudget& refused) {
        bitmap = BitmapData::refusedByBudget(shared_->name, refused);
    }
    SDL_FreeSurface(surface);
    bitmap->releaseAfterUpload = true; // a decoded file, as one decoded at once
    return bitmap;
}
