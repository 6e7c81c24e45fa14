#pragma once

#include "runtime/Array.h"

#include <vector>

namespace script {

// An iterator over a snapshot of values, as map keys(), map iterator() and a...b give them; scripts
// call hasNext() and next() on it, and for-in takes it directly.
class ValueIterator final : public rt::Object, public rt::Collectable {
  public:
    explicit ValueIterator(std::vector<rt::Value> items) : items_(std::move(items)) {}
    bool hasNext() const noexcept { return next_ < items_.size(); }
    rt::Value next() { return next_ < items_.size() ? items_[next_++] : rt::Value(); }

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
};

} // namespace script
