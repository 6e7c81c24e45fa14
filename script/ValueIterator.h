#pragma once

#include "runtime/Array.h"

#include <cstdint>
#include <vector>

namespace script {

// An iterator over a snapshot of values, as map keys() and map iterator() give them, or over the
// integers of a...b; scripts call hasNext() and next() on it, and for-in takes it directly.
class ValueIterator final : public rt::Object, public rt::Collectable {
  public:
    explicit ValueIterator(std::vector<rt::Value> items) : items_(std::move(items)) {}
    // The integers from `from` up to `to` (excluded), counted as they are taken: a wide a...b holds
    // no memory.
    ValueIterator(int32_t from, int32_t to) : counting_(true), nextInt_(from), endInt_(to) {}
    bool hasNext() const noexcept { return counting_ ? nextInt_ < endInt_ : next_ < items_.size(); }
    rt::Value next() {
        if (counting_) return nextInt_ < endInt_ ? rt::Value(nextInt_++) : rt::Value();
        return next_ < items_.size() ? items_[next_++] : rt::Value();
    }

    std::string toString() const override { return "<iterator>"; }
    rt::Value getField(std::string_view name) override;
    bool hasField(std::string_view name) const override { return name == "hasNext" || name == "next"; }
    rt::Value callMethod(std::string_view name, const rt::Args& args) override;

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override {
        for (const rt::Value& v : items_)
            visit(v);
    }
    void clearRefs() override { items_.clear(); }

  private:
    std::vector<rt::Value> items_;
    size_t next_ = 0;
    bool counting_ = false;
    int32_t nextInt_ = 0, endInt_ = 0;
};

} // namespace script
