#include "script/Variables.h"

namespace script {

int Variables::find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

int Variables::indexFor(std::string_view name) {
    int i = find(name);
    if (i >= 0) return i;
    i = int(values_.size());
    index_.emplace(std::string(name), i);
    names_.emplace_back(name);
    values_.emplace_back();
    present_.push_back(false);
    return i;
}

void Variables::setAt(int index, rt::Value value) {
    values_[size_t(index)] = std::move(value);
    present_[size_t(index)] = true;
}

void Variables::set(std::string_view name, rt::Value value) {
    setAt(indexFor(name), std::move(value));
}

rt::Value Variables::get(std::string_view name) const {
    int i = find(name);
    return i >= 0 && present_[size_t(i)] ? values_[size_t(i)] : rt::Value();
}

bool Variables::exists(std::string_view name) const {
    int i = find(name);
    return i >= 0 && present_[size_t(i)];
}

bool Variables::remove(std::string_view name) {
    int i = find(name);
    if (i < 0 || !present_[size_t(i)]) return false;
    values_[size_t(i)] = rt::Value();
    present_[size_t(i)] = false;
    return true;
}

std::vector<std::string> Variables::keys() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < names_.size(); ++i)
        if (present_[i]) out.push_back(names_[i]);
    return out;
}

} // namespace script
