/*
 * Keeps data pointing at the right storage: the caller's for a view, inline_ or spilled_ for kept
 * values.
 */
#include "runtime/Args.h"

#include <algorithm>

namespace rt {

Args::Args(std::initializer_list<Value> v) {
    keepCopies(v.begin(), v.size());
}

Args::Args(const Args& other) : data(other.data), count(other.count) {
    // A view stays a view, but kept values need new copies, or data would point into the other
    // object's storage.
    if (other.ownsValues()) keepCopies(other.data, other.count);
}

Args& Args::operator=(const Args& other) {
    if (this == &other) return *this;
    Args copy(other); // other may view this one's values
    // Old values are released even when the copy is a view and stores none.
    inline_.fill(Value());
    spilled_.clear();
    data = copy.data;
    count = copy.count;
    if (copy.ownsValues()) keepCopies(copy.data, copy.count);
    return *this;
}

void Args::keepCopies(const Value* from, size_t n) {
    if (n <= inline_.size()) {
        std::copy(from, from + n, inline_.begin());
        data = inline_.data();
    } else {
        spilled_.assign(from, from + n);
        data = spilled_.data();
    }
    count = n;
}

const Value& Args::operator[](size_t i) const noexcept {
    static const Value none;
    return i < count ? data[i] : none;
}

} // namespace rt
