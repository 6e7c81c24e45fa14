#include "engine/render/DrawList.h"

void DrawList::push(const DrawKey& key, const QuadVertex (&corners)[4]) {
    if (batches_.empty() || !(batches_.back().key == key))
        batches_.push_back(Batch{key, rt::Ref<BitmapData>(key.texture), vertices_.size() / 4, 0});
    ++batches_.back().quadCount;
    vertices_.insert(vertices_.end(), corners, corners + 4);
}
