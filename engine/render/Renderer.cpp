#include "engine/render/Renderer.h"

#include "engine/render/NullRenderer.h"

namespace {
// Never destroyed: images in static caches release their textures during exit.
Renderer*& slot() {
    static Renderer* r = new NullRenderer();
    return r;
}
} // namespace

Renderer& Renderer::get() {
    return *slot();
}

void Renderer::install(std::unique_ptr<Renderer> renderer) {
    delete slot();
    slot() = renderer ? renderer.release() : new NullRenderer();
}
