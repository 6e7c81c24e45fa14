/*
 * Wraps OrderedMap for text keys as a runtime object, with traverse reporting the stored values to
 * the collector and clearRefs dropping them.
 */
#pragma once

#include "runtime/OrderedMap.h"

namespace rt {

// Map with string keys; iteration follows insertion order.
class StringMap final : public Object, public Collectable {
  public:
    bool exists(const std::string& key) const { return map_.exists(key); }
    Value get(const std::string& key) const { return map_.get(key); }
    void set(const std::string& key, Value v) { map_.set(key, std::move(v)); }
    bool remove(const std::string& key) { return map_.remove(key); }
    void clear() { map_.clear(); }
    std::vector<std::string> keys() const { return map_.keys(); }
    std::vector<Value> values() const { return map_.values(); }
    size_t size() const noexcept { return map_.size(); }
    std::string toString() const override {
        return map_.toString([](const std::string& k) { return k; });
    }
    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override { map_.traverse(visit); }
    void clearRefs() override { map_.clear(); }

  private:
    // The key text is its own index key, so two equal strings name one entry; the text is held
    // twice, in the entry and in the index.
    OrderedMap<std::string> map_{[](const std::string& k) { return k; }};
};

} // namespace rt
