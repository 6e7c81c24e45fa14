#pragma once

#include "runtime/Value.h"

#include <cstddef>
#include <cstdint>

namespace rt {

// Receives the strong references an object holds, one call per reference.
class RefVisitor {
  public:
    virtual void visit(Object& target) = 0;
    void operator()(const Value& v) {
        if (v.isObject()) visit(*v.asObject());
    }
    template <class T> void operator()(const Ref<T>& r) {
        if (r) visit(*r.get());
    }

  protected:
    ~RefVisitor() = default;
};

// Mixed into a heap kind whose objects hold references to others, so that they can close a reference
// cycle for the CycleCollector to reclaim. Every such object made on the main thread is listed from
// construction to destruction; listing costs two links and no work when references are taken or
// dropped.
class Collectable {
  public:
    Collectable(const Collectable&) = delete;
    Collectable& operator=(const Collectable&) = delete;

    virtual Object& object() noexcept = 0;
    // Reports every strong reference the object holds, as often as it holds it. It only reads: it
    // runs no script and no accessor.
    virtual void traverse(RefVisitor& visit) const = 0;
    // Drops the references through which a cycle can close; called only on unreachable objects.
    virtual void clearRefs() {}

  protected:
    Collectable() noexcept;
    ~Collectable();

  private:
    friend class CycleCollector;
    // The links are kept complemented, so they do not count as pointers for the leak checker: an
    // object that nothing else reaches is still reported as leaked.
    static uintptr_t disguise(const Collectable* c) noexcept { return ~reinterpret_cast<uintptr_t>(c); }
    static Collectable* reveal(uintptr_t link) noexcept { return reinterpret_cast<Collectable*>(~link); }

    // Runtime values belong to the main thread: the one that asked first, during static
    // initialisation. A worker's own temporaries are left unlisted, so they never race the list; the
    // address of a thread-local tells the threads apart without a call.
    static bool onMainThread() noexcept {
        if (!mainMark_) mainMark_ = &threadMark_;
        return mainMark_ == &threadMark_;
    }
    static constexpr uintptr_t kUnlisted = 0; // no disguised pointer reads 0

    uintptr_t prev_;
    uintptr_t next_;
    static inline constinit uintptr_t first_ = ~uintptr_t(0);
    static inline constinit size_t count_ = 0;
    static inline constinit thread_local char threadMark_ = 0;
    static inline constinit const char* mainMark_ = nullptr;
};

inline Collectable::Collectable() noexcept {
    if (!onMainThread()) {
        prev_ = next_ = kUnlisted;
        return;
    }
    prev_ = disguise(nullptr);
    next_ = first_;
    if (Collectable* next = reveal(next_)) next->prev_ = disguise(this);
    first_ = disguise(this);
    ++count_;
}

inline Collectable::~Collectable() {
    if (next_ == kUnlisted) return;
    Collectable* prev = reveal(prev_);
    Collectable* next = reveal(next_);
    if (prev)
        prev->next_ = next_;
    else
        first_ = next_;
    if (next) next->prev_ = prev_;
    --count_;
}

} // namespace rt
