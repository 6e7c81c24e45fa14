#include "engine/atlas/FlxFramesCollection.h"

#include <algorithm>

FlxFrame* FlxFramesCollection::getByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : getByIndex(int32_t(it->second));
}

FlxFrame* FlxFramesCollection::getByIndex(int32_t index) const {
    return index >= 0 && size_t(index) < frames.size() ? frames[size_t(index)] : nullptr;
}

int32_t FlxFramesCollection::getIndexByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? -1 : int32_t(it->second);
}

std::vector<int32_t> FlxFramesCollection::sortedMatches(const std::string& prefix, bool& stale) const {
    std::vector<int32_t> out;
    stale = sorted_.size() != frames.size();
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), prefix,
                               [](const Named& n, const std::string& p) { return n.name < p; });
    for (; it != sorted_.end() && it->name.compare(0, prefix.size(), prefix) == 0; ++it) {
        // A script may have replaced or renamed a frame since the index was made.
        const FlxFrame* now = size_t(it->index) < frames.size() ? frames[size_t(it->index)] : nullptr;
        stale = stale || now != it->frame || now->name != it->name;
        out.push_back(it->index);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int32_t> FlxFramesCollection::indicesByPrefix(const std::string& prefix) const {
    bool stale = !sortedReady_;
    std::vector<int32_t> out;
    if (!stale) out = sortedMatches(prefix, stale);
    if (!stale) return out;
    sorted_.clear();
    for (size_t i = 0; i < frames.size(); ++i)
        if (FlxFrame* f = frames[i]) sorted_.push_back({f->name, f, int32_t(i)});
    std::sort(sorted_.begin(), sorted_.end(), [](const Named& a, const Named& b) {
        return a.name != b.name ? a.name < b.name : a.index < b.index;
    });
    sortedReady_ = true;
    return sortedMatches(prefix, stale);
}

namespace {

// Within [0, limit]; NaN counts as 0.
double within(double v, double limit) {
    return v > 0 ? std::min(v, limit) : 0;
}

} // namespace

FlxFrame* FlxFramesCollection::addAtlasFrame(const FlxRect& region, double sourceW, double sourceH,
                                             double offsetX, double offsetY, const std::string& name,
                                             int32_t angle) {
    auto f = rt::make<FlxFrame>(parent.get(), angle);
    f->name = name;
    // A region reaching beyond the image is cut to it: drawing walks the region's pixels.
    double w = parent ? parent->get_width() : 0, h = parent ? parent->get_height() : 0;
    double x0 = within(region.x, w), y0 = within(region.y, h);
    double x1 = within(region.x + region.width, w), y1 = within(region.y + region.height, h);
    f->frame->set(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    f->sourceSize->set(sourceW, sourceH);
    f->offset->set(offsetX, offsetY);
    // A later frame of the same name wins the name, as in the file.
    if (!name.empty()) byName_[name] = frames.size();
    frames.push_back(f.get());
    sortedReady_ = false;
    return f.get();
}

void FlxFramesCollection::destroy() {
    frames.clear();
    byName_.clear();
    sorted_.clear();
    sortedReady_ = false;
    rt::Object::destroy();
}

rt::Ref<FlxFramesCollection> FlxFramesCollection::fromGraphic(FlxGraphic* graphic) {
    auto out = rt::make<FlxFramesCollection>(graphic);
    double w = graphic->get_width(), h = graphic->get_height();
    out->addAtlasFrame(FlxRect(0, 0, w, h), w, h, 0, 0, "", 0);
    return out;
}

rt::Ref<FlxFramesCollection> FlxFramesCollection::fromGrid(FlxGraphic* graphic, int32_t fw, int32_t fh) {
    auto out = rt::make<FlxFramesCollection>(graphic);
    if (fw <= 0 || fh <= 0) return out;
    for (int32_t y = 0; y + fh <= graphic->get_height(); y += fh)
        for (int32_t x = 0; x + fw <= graphic->get_width(); x += fw)
            out->addAtlasFrame(FlxRect(x, y, fw, fh), fw, fh, 0, 0, "", 0);
    return out;
}

RT_REFLECT(FlxFramesCollection, "FlxFramesCollection", "flixel.graphics.frames.FlxFramesCollection") {
    b.field("parent", &FlxFramesCollection::parent)
        .field("frames", &FlxFramesCollection::frames)
        .property("numFrames", &FlxFramesCollection::get_numFrames)
        .method("getByName", &FlxFramesCollection::getByName)
        .method("getByIndex", &FlxFramesCollection::getByIndex)
        .method("getIndexByName", &FlxFramesCollection::getIndexByName)
        .method("destroy", &FlxFramesCollection::destroy);
}
