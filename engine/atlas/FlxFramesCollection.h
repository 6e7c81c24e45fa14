#pragma once

#include "engine/atlas/FlxFrame.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The frames of one graphic, in file order, also by name.
class FlxFramesCollection : public rt::Object {
    RT_CLASS(FlxFramesCollection)
  public:
    explicit FlxFramesCollection(FlxGraphic* parent) : parent(parent) {}

    rt::Ref<FlxGraphic> parent;
    // Scripts may edit this list; the name index then falls back to a bounds-checked lookup.
    rt::ListOf<FlxFrame> frames;

    int32_t get_numFrames() const { return int32_t(frames.size()); }
    FlxFrame* getByName(const std::string& name) const;
    FlxFrame* getByIndex(int32_t index) const;
    int32_t getIndexByName(const std::string& name) const;
    // The indices of the frames whose names start with the prefix, in file order. A sorted index
    // of the names, made on the first call, keeps the cost to the frames found; it is made again
    // when frames were added, taken out, replaced or renamed among those found (a frame a script
    // renames into the prefix is found once the list changes).
    std::vector<int32_t> indicesByPrefix(const std::string& prefix) const;
    // The frames of the prefix as an animation plays them: ordered by the number after the prefix
    // (names like "idle0003.png" end in a postfix whose length the first match fixes), file order
    // among equal numbers. Kept per prefix while those frames stay as they were; null for none.
    std::shared_ptr<const std::vector<int32_t>> framesByPrefix(const std::string& prefix) const;
    // Adds a frame; region as stored, the untrimmed size, and where the region sits in it.
    FlxFrame* addAtlasFrame(const FlxRect& region, double sourceW, double sourceH, double offsetX,
                            double offsetY, const std::string& name, int32_t angle);
    void destroy() override;

    // One frame covering the whole graphic.
    static rt::Ref<FlxFramesCollection> fromGraphic(FlxGraphic* graphic);
    // A grid of equal frames, row by row (animated loadGraphic).
    static rt::Ref<FlxFramesCollection> fromGrid(FlxGraphic* graphic, int32_t frameWidth,
                                                 int32_t frameHeight);

  private:
    struct Named {
        std::string name;
        const FlxFrame* frame; // compared only, to see that a script has not replaced it
        int32_t index;
    };
    struct Ordered {
        std::shared_ptr<const std::vector<int32_t>> indices;
        std::vector<const FlxFrame*> frames; // compared only, as in Named
    };
    std::vector<int32_t> sortedMatches(const std::string& prefix, bool& stale) const;
    bool unchanged(const Ordered& ordered, const std::string& prefix) const;
    void forgetIndex() const;

    std::unordered_map<std::string, size_t> byName_;
    // By name, then index; rebuilt when the frames were changed since.
    mutable std::vector<Named> sorted_;
    mutable bool sortedReady_ = false;
    mutable std::unordered_map<std::string, Ordered> byPrefix_;
};
