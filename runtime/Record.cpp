/*
 * Stores a structure's named values in a vector and relies on a name index once there are eight or
 * more. Lookups, writes and removals go through find, which picks the scan or the index by field
 * count. Writers must therefore leave the index complete whenever the count is eight or above.
 */
#include "runtime/Record.h"

#include "runtime/Error.h"
#include "runtime/Function.h"

namespace rt {

namespace {
constexpr size_t kIndexFrom = 8;
}

Ref<Record> Record::of(std::initializer_list<Field> fields) {
    auto r = make<Record>();
    for (auto& [k, v] : fields) r->set(k, v);
    return r;
}

int64_t Record::find(std::string_view name) const {
    if (fields_.size() >= kIndexFrom) {
        auto it = index_.find(name);
        return it == index_.end() ? -1 : int64_t(it->second);
    }
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].first == name) return int64_t(i);
    return -1;
}

void Record::reindex() {
    index_.clear();
    if (fields_.size() < kIndexFrom) return;
    for (size_t i = 0; i < fields_.size(); ++i) index_.emplace(fields_[i].first, i);
}

Value Record::get(std::string_view name) const {
    int64_t i = find(name);
    return i < 0 ? Value() : fields_[size_t(i)].second;
}

void Record::set(std::string_view name, Value v) {
    int64_t i = find(name);
    if (i >= 0) {
        fields_[size_t(i)].second = std::move(v);
        return;
    }
    fields_.emplace_back(std::string(name), std::move(v));
    // The eighth field indexes all of them at once; later ones add just their own position, so the
    // ninth gets 8.
    if (fields_.size() == kIndexFrom) reindex();
    else if (fields_.size() > kIndexFrom) index_.emplace(fields_.back().first, fields_.size() - 1);
}

bool Record::remove(std::string_view name) {
    int64_t i = find(name);
    if (i < 0) return false;
    fields_.erase(fields_.begin() + i);
    // Erasing shifts later positions, so the index is rebuilt whole; going from eight fields to
    // seven leaves it empty.
    reindex();
    return true;
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> out;
    out.reserve(fields_.size());
    for (auto& f : fields_) out.push_back(f.first);
    return out;
}

Ref<Record> Record::copy() const {
    auto r = make<Record>();
    r->fields_ = fields_;
    r->reindex();
    return r;
}

std::string Record::toString() const {
    std::string out = "{";
    for (size_t i = 0; i < fields_.size(); ++i) {
        out += i ? ", " : "";
        out += fields_[i].first + ": " + fields_[i].second.toString();
    }
    return out + "}";
}

Value Record::callMethod(std::string_view name, const Args& args) {
    // The local value holds a reference, so the function survives even if the call replaces or
    // removes this field.
    Value f = get(name);
    if (!f.isFunction()) throw Error("Object has no method " + std::string(name));
    return callValue(f, args);
}

} // namespace rt
