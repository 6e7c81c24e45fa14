#pragma once

#include <cstdint>

namespace script {

// What this thread's C++ allocation (operator new, less operator delete) came to while counting
// was on, read in constant time: the scripts' memory bound reads it around every call, where
// walking the allocator's bins costs milliseconds once the heap is large and fragmented. Only
// differences between two reads mean anything.
int64_t heapCountBytes() noexcept;
// On while a bounded script call runs, so the rest of the program allocates at no extra cost.
void setHeapCounting(bool on) noexcept;

} // namespace script
