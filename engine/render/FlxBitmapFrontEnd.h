#pragma once

#include "engine/render/FlxGraphic.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// FlxG.bitmap: the cache of graphics by key.
class FlxBitmapFrontEnd : public rt::Object {
    RT_CLASS(FlxBitmapFrontEnd)
  public:
    // A graphic for a path or asset id, a BitmapData or an FlxGraphic; cached unless unique.
    FlxGraphic* add(rt::Value source, bool unique = false, const std::string& key = "");
    FlxGraphic* create(int32_t width, int32_t height, int32_t color, bool unique = false,
                       const std::string& key = "");
    FlxGraphic* get(const std::string& key) const;
    bool checkCache(const std::string& key) const { return get(key) != nullptr; }
    FlxGraphic* addGraphic(FlxGraphic* graphic);
    void remove(FlxGraphic* graphic);
    void removeByKey(const std::string& key);
    // Drops every graphic that is not persistent (on state switches).
    void clearCache();
    // Drops the unique graphics nothing but the cache holds: no one can ask for them by key, so
    // their pixels and texture would only wait for the next state switch.
    void clearUnused();
    std::string getUniqueKey(const std::string& base = "pixels") const;
    std::string findKeyForBitmap(BitmapData* bitmap) const;
    // Every cached graphic, in no order (for reports of what memory holds).
    std::vector<const FlxGraphic*> graphics() const;

    // Reads an image by path: an embedded engine asset of that id first, then the file.
    static rt::Ref<BitmapData> loadBitmap(const std::string& path);

  private:
    // Both lookups stay constant-time however many graphics a state piles up.
    void put(const std::string& key, rt::Ref<FlxGraphic> graphic);
    void erase(std::unordered_map<std::string, rt::Ref<FlxGraphic>>::iterator it);
    std::unordered_map<std::string, rt::Ref<FlxGraphic>> cache_;
    std::unordered_multimap<BitmapData*, std::string> keysByBitmap_;
    // The numbered keys of a base already taken, so the next one is found without a scan.
    mutable std::unordered_map<std::string, int> lastSuffix_;
    // The keys of the unique graphics, so clearUnused looks at those alone.
    std::unordered_set<std::string> uniqueKeys_;
};
