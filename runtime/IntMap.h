/*
 * Adapts OrderedMap to Int keys as a collectable script object; its operations forward to map_,
 * which holds the entries.
 */
#pragma once

#include "runtime/OrderedMap.h"

namespace rt {

// Map with Int keys; iteration follows insertion order.
class IntMap final : public Object, public Collectable {
  public:
    bool exists(int32_t key) const { return map_.exists(key); }
    Value get(int32_t key) const { return map_.get(key); }
    void set(int32_t key, Value v) { map_.set(key, std::move(v)); }
    bool remove(int32_t key) { return map_.remove(key); }
    void clear() { map_.clear(); }
    std::vector<int32_t> keys() const { return map_.keys(); }
    std::vector<Value> values() const { return map_.values(); }
    size_t size() const noexcept { return map_.size(); }
    std::string toString() const override {
        return map_.toString([](int32_t k) { return std::to_string(k); });
    }
    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override { map_.traverse(visit); }
    // Dropping the entries breaks a cycle such as a map stored in itself. The collector holds its
    // own reference meanwhile, so the map outlives this call.
    void clearRefs() override { map_.clear(); }

  private:
    OrderedMap<int32_t> map_{[](const int32_t& k) { return k; }};
};

} // namespace rt
