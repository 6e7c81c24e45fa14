#pragma once

#include "runtime/Object.h"

#include <typeinfo>

namespace script {

// Whether the dynamic class of o is exactly T. Type identities compare by address, which holds in
// our statically linked programs and is much cheaper than type_info::operator==, which may compare
// names; a miss only sends a value down the general path.
template <class T> bool isExactly(const rt::Object& o) noexcept {
    return &typeid(o) == &typeid(T);
}

} // namespace script
