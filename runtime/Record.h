/*
 * Declares an object whose fields are name and value pairs in a vector, with a hash index beside
 * it for larger records. The field hooks inherited from Object forward to get, set and has, so
 * access through the base class and direct calls see the same data. traverse and clearRefs let the
 * collector follow the values and break cycles through them.
 */
#pragma once

#include "runtime/Collectable.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

// Anonymous structure; fields keep insertion order, so JSON read and written again keeps its key
// order.
class Record final : public Object, public Collectable {
  public:
    using Field = std::pair<std::string, Value>;

    Record() = default;
    static Ref<Record> of(std::initializer_list<Field> fields);

    bool has(std::string_view name) const { return find(name) >= 0; }
    Value get(std::string_view name) const;
    void set(std::string_view name, Value v);
    bool remove(std::string_view name);
    std::vector<std::string> keys() const;
    // A reference to the live vector, not a copy: adding or removing a field while walking it
    // invalidates the iterators.
    const std::vector<Field>& fields() const noexcept { return fields_; }
    size_t size() const noexcept { return fields_.size(); }
    // Shallow copy (Reflect.copy).
    Ref<Record> copy() const;

    std::string toString() const override;
    Value getField(std::string_view name) override { return get(name); }
    void setField(std::string_view name, const Value& value) override { set(name, value); }
    bool hasField(std::string_view name) const override { return has(name); }
    Value callMethod(std::string_view name, const Args& args) override;

    Object& object() noexcept override { return *this; }
    void traverse(RefVisitor& visit) const override {
        for (const Field& f : fields_)
            visit(f.second);
    }
    void clearRefs() override {
        fields_.clear();
        index_.clear();
    }

  private:
    int64_t find(std::string_view name) const;
    void reindex();
    std::vector<Field> fields_;
    // Built once a record grows past a few fields; small records search linearly.
    struct Hash {
        using is_transparent = void;
        // Stored strings and looked-up views both hash through this one type, so find needs no
        // temporary std::string.
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

} // namespace rt
