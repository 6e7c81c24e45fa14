#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

class ClassInfo;
class Value;
class Args;
struct WeakBlock;

// Base of every heap value and every engine or game object. Reference counts are intrusive and
// main-thread only. destroy() frees resources but leaves the object readable until the last
// reference goes, so stale references (a destroyed note, a timer into a closed state) stay safe.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() noexcept { ++refCount_; }
    void release() noexcept {
        if (--refCount_ == 0) freeLast();
    }
    int32_t refCount() const noexcept { return refCount_; }

    // Reflection entry of the dynamic class; null for plain heap kinds without one.
    virtual const ClassInfo* classInfo() const { return nullptr; }
    // Text as Std.string shows it.
    virtual std::string toString() const;
    // Equality under ==; identity unless a kind says otherwise.
    virtual bool equals(const Object& other) const { return this == &other; }

    // Dynamic access by name, through reflection by default. A missing field reads as null.
    virtual Value getField(std::string_view name);
    virtual void setField(std::string_view name, const Value& value);
    virtual bool hasField(std::string_view name) const;
    // Calls a method by name without building a bound function first.
    virtual Value callMethod(std::string_view name, const Args& args);

    virtual void destroy() { destroyed_ = true; }
    // Only StringObj says yes; lets Value tag text without a dynamic_cast.
    virtual bool isText() const noexcept { return false; }
    bool isDestroyed() const noexcept { return destroyed_; }

  private:
    // Deletes without recursing: objects whose last reference goes while another is being deleted
    // wait in a queue, so a long chain of lists or closures frees in a loop, not on the stack.
    void freeLast() noexcept;
    friend struct WeakBlock;
    friend WeakBlock* weakBlockOf(Object*);
    int32_t refCount_ = 0;
    bool destroyed_ = false;
    WeakBlock* weak_ = nullptr;
};

// Strong reference.
template <class T> class Ref {
  public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> Ref(const Ref<U>& o) noexcept : Ref(static_cast<T*>(o.get())) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const& noexcept { return p_; }
    // A temporary's pointer would outlive the only reference keeping it alive.
    T* get() const&& = delete;
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool operator==(const Ref& o) const noexcept { return p_ == o.p_; }
    bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

  private:
    T* p_ = nullptr;
};

template <class T, class... A> Ref<T> make(A&&... a) {
    return Ref<T>(new T(std::forward<A>(a)...));
}

// Shared between an object and its weak references; outlives the object while weak refs exist.
struct WeakBlock {
    Object* target;
    int32_t weakCount;
};
WeakBlock* weakBlockOf(Object* o);
// One weak reference fewer; the last one to a freed object frees the block. Out of line: inlined,
// gcc 12 follows two references' counts to one block as if each freed it.
void dropWeak(WeakBlock* block) noexcept;

// Weak reference for back-pointers (a sprite's parent, a group's owner): reads null once the
// target is gone.
template <class T> class Weak {
  public:
    Weak() = default;
    Weak(T* p) { reset(p); }
    Weak(const Weak& o) { acquire(o.block_); }
    Weak& operator=(const Weak& o) {
        if (this != &o) {
            drop();
            acquire(o.block_);
        }
        return *this;
    }
    ~Weak() { drop(); }
    void reset(T* p) {
        drop();
        if (p) acquire(weakBlockOf(p));
    }
    T* get() const { return block_ && block_->target ? static_cast<T*>(block_->target) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    void acquire(WeakBlock* b) {
        block_ = b;
        if (b) ++b->weakCount;
    }
    void drop() {
        if (WeakBlock* b = std::exchange(block_, nullptr)) dropWeak(b);
    }
    WeakBlock* block_ = nullptr;
};

} // namespace rt
