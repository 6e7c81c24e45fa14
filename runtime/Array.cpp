#include "runtime/Array.h"

namespace rt {

void Array::set(int64_t i, Value v) {
    if (i < 0) return;
    if (size_t(i) >= items_.size()) items_.resize(size_t(i) + 1);
    items_[size_t(i)] = std::move(v);
}

std::string Array::toString() const {
    std::string out = "[";
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ",";
        out += items_[i].toString();
    }
    return out + "]";
}

} // namespace rt
