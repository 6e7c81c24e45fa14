/*
 * Keeps graphics by key and makes them from paths, bitmaps, other graphics or a plain colour.
 * Requests that are not unique try the cache first; unique ones get a key of their own and, when
 * made from a bitmap, their own pixels. The cache, the index from bitmap to key and the set of
 * unique keys must agree, so entries come and go through put and erase alone. The pointers handed
 * out are borrowed from the cache unless the caller takes a reference.
 */
#include "engine/render/FlxBitmapFrontEnd.h"

#include "engine/assets/EngineAssets.h"
#include "runtime/Error.h"
#include "runtime/NumberText.h"

FlxGraphic* FlxBitmapFrontEnd::add(rt::Value source, bool unique, const std::string& key) {
    if (auto* g = source.as<FlxGraphic>()) {
        if (!unique) return addGraphic(g);
        // A unique copy of a graphic is made from its bitmap, so it goes on through the bitmap
        // branch below, which clones the pixels.
        source = rt::Value(g->bitmap.get());
    }
    rt::Ref<BitmapData> bitmap;
    std::string base;
    if (auto* b = source.as<BitmapData>()) {
        // Without a key, a bitmap that is already cached is found under its existing key, so
        // adding it twice gives the same graphic.
        base = key.empty() ? findKeyForBitmap(b) : key;
        if (!unique && !base.empty())
            if (auto* cached = get(base)) return cached;
        // The clone keeps painting on a unique graphic from showing in the original; otherwise
        // both share one bitmap.
        bitmap = unique ? b->clone() : rt::Ref<BitmapData>(b);
        if (base.empty()) base = getUniqueKey();
    } else if (source.isString()) {
        base = key.empty() ? source.asString() : key;
        if (!unique)
            if (auto* cached = get(base)) return cached;
        // A load that throws does so before anything is put in the cache.
        bitmap = loadBitmap(source.asString());
    } else {
        throw rt::Error("Cannot make a graphic from " + source.toString());
    }
    std::string finalKey = unique ? getUniqueKey(base) : base;
    auto graphic = rt::make<FlxGraphic>(finalKey, bitmap);
    graphic->unique = unique;
    if (source.isString()) graphic->assetsKey = source.asString();
    put(finalKey, graphic);
    return graphic.get();
}

FlxGraphic* FlxBitmapFrontEnd::create(int32_t width, int32_t height, int32_t color, bool unique,
                                      const std::string& key) {
    // Size and colour form the default key, so equal rectangles share a graphic: 100 by 50 in
    // colour -1 is "100x50:-1".
    std::string base =
        key.empty() ? std::to_string(width) + "x" + std::to_string(height) + ":" + std::to_string(color)
                    : key;
    if (!unique)
        if (auto* cached = get(base)) return cached;
    std::string finalKey = unique ? getUniqueKey(base) : base;
    auto graphic = rt::make<FlxGraphic>(finalKey, rt::make<BitmapData>(width, height, true, color));
    graphic->unique = unique;
    put(finalKey, graphic);
    return graphic.get();
}

FlxGraphic* FlxBitmapFrontEnd::get(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : it->second.get();
}

FlxGraphic* FlxBitmapFrontEnd::addGraphic(FlxGraphic* graphic) {
    if (!graphic) return nullptr;
    // When the key is taken, the graphic already cached is returned and the argument is not
    // stored, so callers should go on with the result.
    if (auto* cached = get(graphic->key)) return cached;
    put(graphic->key, graphic);
    return graphic;
}

void FlxBitmapFrontEnd::remove(FlxGraphic* graphic) {
    if (graphic) removeByKey(graphic->key);
}

void FlxBitmapFrontEnd::removeByKey(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    // This reference keeps the graphic alive past erase. The entry has to go first, because erase
    // looks up the graphic's bitmap to find its index entry.
    auto graphic = it->second;
    erase(it);
    graphic->destroy();
}

void FlxBitmapFrontEnd::clearCache() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second->persist) {
            ++it;
            continue;
        }
        // Steps on before erasing, which invalidates just the erased iterator. Only the cache's
        // reference is dropped here, without destroy, so a graphic still held elsewhere lives on.
        auto gone = it++;
        erase(gone);
    }
}

void FlxBitmapFrontEnd::clearUnused() {
    for (auto key = uniqueKeys_.begin(); key != uniqueKeys_.end();) {
        // The iterator moves on first because erase also removes this key from the set being
        // walked. The lookup needs no check, since put and erase keep each unique key paired with
        // a cache entry.
        auto it = cache_.find(*key++);
        const FlxGraphic& g = *it->second;
        // A count of 1 is the cache's own reference.
        if (g.refCount() == 1 && g.destroyOnNoUse && !g.persist) erase(it);
    }
}

void FlxBitmapFrontEnd::put(const std::string& key, rt::Ref<FlxGraphic> graphic) {
    auto [it, added] = cache_.try_emplace(key, graphic);
    if (!added) {
        // Erasing the old holder of the key, rather than assigning over it, also clears its bitmap
        // index entry and its unique mark.
        erase(it);
        it = cache_.emplace(key, graphic).first;
    }
    keysByBitmap_.emplace(graphic->bitmap.get(), key);
    if (graphic->unique) uniqueKeys_.insert(key);
}

void FlxBitmapFrontEnd::erase(std::unordered_map<std::string, rt::Ref<FlxGraphic>>::iterator it) {
    // Several graphics may share one bitmap, so of the entries for it just the one with this key
    // is removed.
    auto [first, last] = keysByBitmap_.equal_range(it->second->bitmap.get());
    for (auto k = first; k != last; ++k)
        if (k->second == it->first) {
            keysByBitmap_.erase(k);
            break;
        }
    uniqueKeys_.erase(it->first);
    // Last, because the key read in the steps above lives inside this entry.
    cache_.erase(it);
}

// Returns the base itself while it is free, then numbered keys: "pixels", "pixels1", "pixels2".
// The counter does not go back when a key is freed, so a number is not handed out twice for a
// base.
std::string FlxBitmapFrontEnd::getUniqueKey(const std::string& base) const {
    if (!get(base)) return base;
    int& suffix = lastSuffix_[base];
    for (;;) {
        std::string k = base + std::to_string(++suffix);
        if (!get(k)) return k;
    }
}

std::string FlxBitmapFrontEnd::findKeyForBitmap(BitmapData* bitmap) const {
    // A script may have swapped a cached graphic's bitmap: an entry counts only while it holds.
    auto [first, last] = keysByBitmap_.equal_range(bitmap);
    for (auto k = first; k != last; ++k)
        if (FlxGraphic* g = get(k->second); g && g->bitmap.get() == bitmap) return k->second;
    return "";
}

// The pointers are not counted references; they hold until the cache next drops an entry, unless
// something else keeps the graphic.
std::vector<const FlxGraphic*> FlxBitmapFrontEnd::graphics() const {
    std::vector<const FlxGraphic*> out;
    out.reserve(cache_.size());
    for (auto& [key, graphic] : cache_)
        out.push_back(graphic.get());
    return out;
}

rt::Ref<BitmapData> FlxBitmapFrontEnd::loadBitmap(const std::string& path) {
    if (auto image = EngineAssets::image(path)) return image;
    return BitmapData::fromFile(path);
}

RT_REFLECT(FlxBitmapFrontEnd, "FlxBitmapFrontEnd", "flixel.system.frontEnds.BitmapFrontEnd") {
    b.method("add", &FlxBitmapFrontEnd::add, {false, ""})
        .method("create", &FlxBitmapFrontEnd::create, {false, ""})
        .method("get", &FlxBitmapFrontEnd::get)
        .method("checkCache", &FlxBitmapFrontEnd::checkCache)
        .method("addGraphic", &FlxBitmapFrontEnd::addGraphic)
        .method("remove", &FlxBitmapFrontEnd::remove)
        .method("removeByKey", &FlxBitmapFrontEnd::removeByKey)
        .method("clearCache", &FlxBitmapFrontEnd::clearCache)
        .method("clearUnused", &FlxBitmapFrontEnd::clearUnused)
        .method("getUniqueKey", &FlxBitmapFrontEnd::getUniqueKey, {"pixels"})
        .method("findKeyForBitmap", &FlxBitmapFrontEnd::findKeyForBitmap);
}
