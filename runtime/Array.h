#pragma once

#include "runtime/Collectable.h"

#include <string>
#include <vector>

namespace rt {

// What a typed list holds: the check every stored value passes and the name its errors give.
struct ElementType {
    std::string (*name)();
    bool (*accepts)(const Value&);
};

// Dynamic list; reading past the end gives null, writing past the end grows it with nulls.
// A typed list (an engine object's list that scripts read) refuses values of another type.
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
    // Growing fills with nulls, which a list that refuses them does not take.
    void resize(size_t n);
    void push(Value v) {
        checkElement(v);
        items_.push_back(std::move(v));
    }
    // Writes through items() must keep to the element type (reorder, remove, or store checked values).
    std::vector<Value>& items() noexcept { return items_; }
    const std::vector<Value>& items() const noexcept { return items_; }

    const ElementType* elementType() const noexcept { return elementType_; }
    // Makes this a typed list; throws, leaving it as it was, when an element does not fit.
    void setElementType(const ElementType& type);
    // Throws when the value may not be stored here.
    void checkElement(const Value& v) const {
        if (elementType_ && !elementType_->accepts(v)) rejectElement(v);
    }

    std::string toString() const override;

    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override {
        for (const Value& v : items_)
            visit(v);
    }
    void clearRefs() override { items_.clear(); }

  private:
    [[noreturn]] void rejectElement(const Value& v) const;

    std::vector<Value> items_;
    const ElementType* elementType_ = nullptr;
};

} // namespace rt
