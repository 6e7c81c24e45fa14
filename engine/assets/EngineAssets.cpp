#include "engine/assets/EngineAssets.h"

#include <cmath>
#include <map>

namespace {
std::map<std::string, std::vector<uint8_t>>& table() {
    static std::map<std::string, std::vector<uint8_t>> t;
    return t;
}

// A strip of 16 square frames of a white diamond growing from nothing to the whole tile (and a
// last full frame), so that tiles can cover the screen.
rt::Ref<BitmapData> diamondStrip() {
    const int size = 32, frames = 17;
    auto out = rt::make<BitmapData>(size * frames, size, true, 0);
    for (int f = 0; f < frames; ++f) {
        double radius = size * double(f) / (frames - 1);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                double d = std::abs(x + 0.5 - size / 2.0) + std::abs(y + 0.5 - size / 2.0);
                if (f == frames - 1 || d <= radius) out->setPixel32(f * size + x, y, -1);
            }
    }
    return out;
}
} // namespace

bool EngineAssets::add(const std::string& id, const unsigned char* data, size_t size) {
    table()[id] = std::vector<uint8_t>(data, data + size);
    return true;
}

const std::vector<uint8_t>* EngineAssets::find(const std::string& id) {
    auto it = table().find(id);
    return it == table().end() ? nullptr : &it->second;
}

rt::Ref<BitmapData> EngineAssets::image(const std::string& id) {
    if (id == DIAMOND_TILE) return diamondStrip();
    if (auto* bytes = find(id)) return BitmapData::fromBytes(*bytes, id);
    return nullptr;
}
