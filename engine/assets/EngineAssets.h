#pragma once

#include "engine/render/BitmapData.h"

#include <cstddef>
#include <string>
#include <vector>

// Assets built into the engine, by id: the default font, the transition tile.
class EngineAssets {
  public:
    // Id of the fallback font, used when a text names no font or one that cannot be read.
    static constexpr const char* DEFAULT_FONT = "fonts/DejaVuSans.ttf";
    // Id of the diamond tile strip of the tile transition.
    static constexpr const char* DIAMOND_TILE = "flixel/images/transitions/diamond.png";

    // Called by the generated sources at static initialisation.
    static bool add(const std::string& id, const unsigned char* data, size_t size);
    // Embedded bytes of an id; null when the id is not embedded.
    static const std::vector<uint8_t>* find(const std::string& id);
    // An embedded or generated image of an id; null when there is none.
    static rt::Ref<BitmapData> image(const std::string& id);
};
