#pragma once

#include <cstdint>

namespace script {

// The bytes this thread holds through C++ allocation (operator new, less operator delete), read in
// constant time: the scripts' memory bound reads it around every call, where walking the
// allocator's bins costs milliseconds once the heap is large and fragmented.
int64_t heapCountBytes() noexcept;

} // namespace script
