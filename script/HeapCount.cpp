#include "script/HeapCount.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOVEL_ASAN_HEAP 1
#endif
#endif

#ifndef QUOVEL_ASAN_HEAP
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Per thread, so counting takes no lock; a block freed on another thread than the one that made it
// moves the two counts apart, which a bound on the main thread's growth over a call can bear.
thread_local int64_t heldBytes = 0;
thread_local bool counting = false;

void* allocate(std::size_t size) noexcept {
    void* p = std::malloc(size ? size : 1);
    if (p && counting) heldBytes += int64_t(malloc_usable_size(p));
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    if (counting) heldBytes -= int64_t(malloc_usable_size(p));
    std::free(p);
}

void* allocateOrThrow(std::size_t size) {
    for (;;) {
        if (void* p = allocate(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

} // namespace

// The plain forms only: the aligned ones keep the library's own pair, which this count leaves out.
void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}

namespace script {

int64_t heapCountBytes() noexcept {
    return heldBytes;
}

void setHeapCounting(bool on) noexcept {
    counting = on;
}

} // namespace script

#else
#include <sanitizer/allocator_interface.h>

namespace script {

// The sanitizer's allocator keeps its own count, also read in constant time.
int64_t heapCountBytes() noexcept {
    return int64_t(__sanitizer_get_current_allocated_bytes());
}

void setHeapCounting(bool) noexcept {}

} // namespace script
#endif
