/*
 * Wraps OrderedMap so that script values are looked up by the object they refer to, while traverse
 * and clearRefs open both keys and values to the collector.
 */
#pragma once

#include "runtime/OrderedMap.h"

namespace rt {

// Map keyed by object identity (keys held strongly); iteration follows insertion order.
class ObjectMap final : public Object, public Collectable {
  public:
    bool exists(const Value& key) const { return map_.exists(key); }
    Value get(const Value& key) const { return map_.get(key); }
    void set(const Value& key, Value v) { map_.set(key, std::move(v)); }
    bool remove(const Value& key) { return map_.remove(key); }
    void clear() { map_.clear(); }
    std::vector<Value> keys() const { return map_.keys(); }
    std::vector<Value> values() const { return map_.values(); }
    size_t size() const noexcept { return map_.size(); }
    std::string toString() const override {
        return map_.toString([](const Value& k) { return k.toString(); });
    }
    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override { map_.traverse(visit); }
    void clearRefs() override { map_.clear(); }

  private:
    // The index holds only the bare pointer; the entry's Value key retains the object, so its
    // address cannot be reused while the entry exists.
    OrderedMap<Value, Object*> map_{[](const Value& k) { return k.asObject(); }};
};

} // namespace rt
