/*
 * Keeps a graphic's frames in a list in the order they were added and finds them by position,
 * exact name or name prefix. Loaders append through addAtlasFrame, which cuts each region to the
 * image, records the name and drops the caches. Prefix lookups build a sorted name index on
 * demand, and framesByPrefix keeps a play order per prefix on top of it. Scripts can edit the list
 * directly, so each cached answer is checked against the live frames before it is used.
 */
#include "engine/atlas/FlxFramesCollection.h"

#include "runtime/NumberText.h"

#include <algorithm>

// The map holds positions, not pointers, so the lookup ends in getByIndex, whose bounds check
// gives null if the list has since shrunk.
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

// Names sharing a prefix lie side by side in sorted_, so the walk starts at the first name not
// below the prefix and stops at the first that lacks it. With "hit0", "idle0", "idle1", "jump" and
// the prefix "idle" it visits two entries. stale tells the caller to rebuild and ask again.
std::vector<int32_t> FlxFramesCollection::sortedMatches(const std::string& prefix, bool& stale) const {
    std::vector<int32_t> out;
    stale = sorted_.size() != frames.size();
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), prefix,
                               [](const Named& n, const std::string& p) { return n.name < p; });
    for (; it != sorted_.end() && it->name.compare(0, prefix.size(), prefix) == 0; ++it) {
        // A script may have replaced or renamed a frame since the index was made.
        const FlxFrame* now = size_t(it->index) < frames.size() ? frames[size_t(it->index)] : nullptr;
        // The order of the tests matters: it->frame is never null, so a null now already counts as
        // a difference and its name is not read.
        stale = stale || now != it->frame || now->name != it->name;
        out.push_back(it->index);
    }
    // The matches came in name order; callers expect file order.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int32_t> FlxFramesCollection::indicesByPrefix(const std::string& prefix) const {
    bool stale = !sortedReady_;
    std::vector<int32_t> out;
    if (!stale) out = sortedMatches(prefix, stale);
    if (!stale) return out;
    // Also drops the play orders in byPrefix_, which were derived from the index being replaced.
    forgetIndex();
    for (size_t i = 0; i < frames.size(); ++i)
        if (FlxFrame* f = frames[i]) sorted_.push_back({f->name, f, int32_t(i)});
    std::sort(sorted_.begin(), sorted_.end(), [](const Named& a, const Named& b) {
        return a.name != b.name ? a.name < b.name : a.index < b.index;
    });
    sortedReady_ = true;
    // The index is fresh here, so the stale result of this second pass is not looked at.
    return sortedMatches(prefix, stale);
}

namespace {

// The number between a prefix and a postfix; 0 when the text there is not a number.
int32_t numberBetween(const std::string& name, size_t prefixLen, size_t postfixLen) {
    // Without this test the unsigned subtraction below would wrap for a short name: "idle" with
    // prefix length 4 and postfix length 4 has 4 characters, fewer than 8, and counts as 0.
    if (name.size() < prefixLen + postfixLen) return 0;
    int32_t n = 0;
    return rt::parseIntPrefix(name.substr(prefixLen, name.size() - prefixLen - postfixLen), n) ? n : 0;
}

} // namespace

// Tells whether a kept play order still holds without sorting again. Both vectors in ordered run
// in parallel, and a live frame's name is read only once its pointer equals the kept one, so a
// replaced or null entry is never followed.
bool FlxFramesCollection::unchanged(const Ordered& ordered, const std::string& prefix) const {
    if (!sortedReady_ || sorted_.size() != frames.size()) return false;
    const std::vector<int32_t>& indices = *ordered.indices;
    for (size_t i = 0; i < indices.size(); ++i) {
        size_t at = size_t(indices[i]);
        if (at >= frames.size() || frames[at] != ordered.frames[i] ||
            frames[at]->name.compare(0, prefix.size(), prefix) != 0)
            return false;
    }
    return true;
}

std::shared_ptr<const std::vector<int32_t>>
FlxFramesCollection::framesByPrefix(const std::string& prefix) const {
    auto kept = byPrefix_.find(prefix);
    if (kept != byPrefix_.end() && unchanged(kept->second, prefix)) return kept->second.indices;
    // This may clear byPrefix_, so the iterator kept must not be used from here on.
    std::vector<int32_t> indices = indicesByPrefix(prefix);
    if (indices.empty()) return nullptr;
    const std::string& first = frames[size_t(indices.front())]->name;
    // The search starts after the prefix, so a dot within the prefix is ignored. For
    // "idle0003.png" and "idle" the dot is at 8 of 12 characters, the postfix length is 4 and the
    // text between is "0003".
    size_t dot = first.find('.', prefix.size());
    size_t postfixLen = dot == std::string::npos ? 0 : first.size() - dot;
    std::vector<std::pair<int32_t, int32_t>> numbered; // (number, index)
    for (int32_t i : indices)
        numbered.emplace_back(numberBetween(frames[size_t(i)]->name, prefix.size(), postfixLen), i);
    // Stability keeps file order among equal numbers, since the indices arrive in that order.
    // Numbers 10, 2, 2 at indices 0, 1, 2 play as 1, 2, 0.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto ordered = std::make_shared<std::vector<int32_t>>();
    Ordered entry;
    for (auto& [number, i] : numbered) {
        ordered->push_back(i);
        entry.frames.push_back(frames[size_t(i)]);
    }
    entry.indices = ordered;
    byPrefix_[prefix] = std::move(entry);
    // The list is shared, so a caller may hold it after the cache entry is dropped.
    return ordered;
}

// Const because it touches only the mutable caches; byName_ is not rebuilt on demand and so stays.
void FlxFramesCollection::forgetIndex() const {
    sorted_.clear();
    sortedReady_ = false;
    byPrefix_.clear();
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
    // Both edges are limited, not the size. In an image 256 wide, x = 250 with width 20 gives
    // edges 250 and 256, so width 6; x = 300 gives 256 twice, so width 0. Without a parent every
    // region becomes empty.
    double x0 = within(region.x, w), y0 = within(region.y, h);
    double x1 = within(region.x + region.width, w), y1 = within(region.y + region.height, h);
    f->frame->set(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    f->sourceSize->set(sourceW, sourceH);
    f->offset->set(offsetX, offsetY);
    // A later frame of the same name wins the name, as in the file.
    if (!name.empty()) byName_[name] = frames.size();
    frames.push_back(f.get());
    forgetIndex();
    return f.get();
}

void FlxFramesCollection::destroy() {
    frames.clear();
    byName_.clear();
    forgetIndex();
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
    // A step of zero or less would keep the loops below from ending, so such a size gives an empty
    // collection.
    if (fw <= 0 || fh <= 0) return out;
    // Only whole cells count: a 100 by 50 image with 32 by 32 cells gives three frames, at x = 0,
    // 32 and 64, and the leftover strips are dropped.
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
