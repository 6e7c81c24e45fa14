#pragma once

#include "runtime/Collectable.h"

#include <vector>

namespace rt {

// Dynamic list; reading past the end gives null, writing past the end grows it with nulls.
class Array final : public Object, public Collectable {
  public:
    Array() = default;
    explicit Array(std::vector<Value> items) : items_(std::move(items)) {}
    static Ref<Array> of(std::initializer_list<Value> items) {
        return make<Array>(std::vector<Value>(items));
    }

    size_t size() const noexcept { return items_.size(); }
    int32_t length() const noexcept { return static_cast<int32_t>(items_.size()); }
    Value at(int64_t i) const { return i >= 0 && size_t(i) < items_.size() ? items_[size_t(i)] : Value(); }
    void set(int64_t i, Value v);
    void push(Value v) { items_.push_back(std::move(v)); }
    std::vector<Value>& items() noexcept { return items_; }
    const std::vector<Value>& items() const noexcept { return items_; }

    std::string toString() const override;

    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override {
        for (const Value& v : items_)
            visit(v);
    }
    void clearRefs() override { items_.clear(); }

  private:
    std::vector<Value> items_;
};

} // namespace rt
