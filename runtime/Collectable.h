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
// cycle for the CycleCollector to reclaim. Every such object is listed from construction to
// destruction; listing costs two links and no work when references are taken or dropped.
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

    uintptr_t prev_;
    uintptr_t next_;
    static inline constinit uintptr_t first_ = ~uintptr_t(0);
    static inline constinit size_t count_ = 0;
};

inline Collectable::Collectable() noexcept : prev_(disguise(nullptr)), next_(first_) {
    if (Collectable* next = reveal(next_)) next->prev_ = disguise(this);
    first_ = disguise(this);
    ++count_;
}

inline Collectable::~Collectable() {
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
