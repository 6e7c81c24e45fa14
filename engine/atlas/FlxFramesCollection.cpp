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
    return f.get();
}

void FlxFramesCollection::destroy() {
    frames.clear();
    byName_.clear();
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
