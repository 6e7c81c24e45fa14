/*
 * Records quads as a flat run of corners, four to a quad, and opens a new batch when the key
 * differs from the last batch's. Earlier batches are not searched for a match, which keeps the
 * drawing order.
 */
#include "engine/render/DrawList.h"

void DrawList::push(const DrawKey& key, const QuadVertex (&corners)[4]) {
    if (batches_.empty() || !(batches_.back().key == key))
        batches_.push_back(Batch{key, rt::Ref<BitmapData>(key.texture), vertices_.size() / 4, 0});
    ++batches_.back().quadCount;
    for (const QuadVertex& v : corners)
        vertices_.push_back(v);
}

// Going through push lets the first batch merge with the last one here. The other list must not be
// this one, since push grows the vectors being read.
void DrawList::append(const DrawList& other) {
    for (auto& b : other.batches_) {
        const QuadVertex* v = other.vertices_.data() + b.firstQuad * 4;
        for (size_t q = 0; q < b.quadCount; ++q) {
            const QuadVertex(&corners)[4] = *reinterpret_cast<const QuadVertex(*)[4]>(v + q * 4);
            push(b.key, corners);
        }
    }
}
