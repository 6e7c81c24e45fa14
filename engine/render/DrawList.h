#pragma once

#include "engine/render/BitmapData.h"
#include "engine/render/BlendMode.h"

#include <vector>

class FlxShader;

// One corner of a quad: position in target pixels, texture coordinates (0..1), colour multiplier
// (0..255 for 0..1) and colour offset (-255..255).
struct QuadVertex {
    float x, y, u, v;
    uint8_t mul[4];
    int16_t off[4];
};

// What must match for quads to share one draw call.
struct DrawKey {
    BitmapData* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    bool smooth = false;
    // The texture holds premultiplied colour (a camera's canvas).
    bool premultiplied = false;
    // Some corner has a non-zero colour offset.
    bool colorOffset = false;
    FlxShader* shader = nullptr;
    bool operator==(const DrawKey& o) const {
        return texture == o.texture && blend == o.blend && smooth == o.smooth &&
               premultiplied == o.premultiplied && colorOffset == o.colorOffset && shader == o.shader;
    }
};

// Quads recorded for one target during a frame, grouped into runs of equal state.
class DrawList {
  public:
    struct Batch {
        DrawKey key;
        rt::Ref<BitmapData> keepTexture; // alive until the list is flushed
        size_t firstQuad;
        size_t quadCount;
    };

    void push(const DrawKey& key, const QuadVertex (&corners)[4]);
    // Adds every quad of another list after these.
    void append(const DrawList& other);
    void clear() {
        vertices_.clear();
        batches_.clear();
    }
    bool empty() const { return batches_.empty(); }
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    size_t quadCount() const { return vertices_.size() / 4; }

  private:
    std::vector<QuadVertex> vertices_;
    std::vector<Batch> batches_;
};
