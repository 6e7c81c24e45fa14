#include "runtime/Args.h"

namespace rt {

const Value& Args::operator[](size_t i) const noexcept {
    static const Value none;
    return i < count ? data[i] : none;
}

} // namespace rt
