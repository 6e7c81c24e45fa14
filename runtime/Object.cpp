/*
 * Implements the end of an object's life and its default access by name. The last release() leads
 * to freeLast(), which deletes the object and then, in a loop, those whose last reference went
 * meanwhile. The destructor clears the shared weak block, so Weak references read null. The field
 * and method calls look the name up in the object's ClassInfo, and without one they act as if the
 * name were missing.
 */
#include "runtime/Object.h"

#include "runtime/ClassInfo.h"
#include "runtime/Error.h"

#include <vector>

namespace rt {

Object::~Object() {
    if (weak_) {
        weak_->target = nullptr;
        // With weak references left, the block stays and the last dropWeak() deletes it.
        if (weak_->weakCount == 0) delete weak_;
    }
}

namespace {

// Objects waiting to be deleted while another is. Once the thread's queue is gone (at exit, before
// static references are dropped) objects are deleted directly.
thread_local bool queueClosed = false;
struct FreeQueue {
    std::vector<Object*> pending;
    bool draining = false;
    // The flag is a plain bool with no destructor, so it can still be read after the queue itself
    // is gone.
    ~FreeQueue() { queueClosed = true; }
};
thread_local FreeQueue freeQueue;

} // namespace

void Object::freeLast() noexcept {
    if (queueClosed) {
        delete this;
        return;
    }
    FreeQueue& q = freeQueue;
    // Reached when a destructor further up the stack drops a last reference. The outer call's loop
    // deletes this object later, so the stack does not grow with the length of the chain.
    if (q.draining) {
        q.pending.push_back(this);
        return;
    }
    // Must be set before the delete, since that is what makes nested calls queue. From the delete
    // on, only q may be used, not members.
    q.draining = true;
    delete this;
    while (!q.pending.empty()) {
        Object* next = q.pending.back();
        q.pending.pop_back();
        delete next;
    }
    q.draining = false;
}

WeakBlock* weakBlockOf(Object* o) {
    // The new block starts at zero; the caller adds its own count.
    if (!o->weak_) o->weak_ = new WeakBlock{o, 0};
    return o->weak_;
}

void dropWeak(WeakBlock* block) noexcept {
    // While the target lives, a block with no weak references is kept for reuse and left to the
    // object's destructor.
    if (--block->weakCount == 0 && !block->target) delete block;
}

std::string Object::toString() const {
    const ClassInfo* info = classInfo();
    return info ? info->name : "<object>";
}

Value Object::getField(std::string_view name) {
    const ClassInfo* info = classInfo();
    const Member* m = info ? info->findMember(name) : nullptr;
    if (!m) return Value();
    // The bound method is given a strong reference, so a temporary one is enough to hold the
    // object here.
    if (m->kind == Member::Kind::Method) return Value(make<BoundMethod>(Ref<Object>(this), *m));
    return m->get(*this);
}

void Object::setField(std::string_view name, const Value& value) {
    const ClassInfo* info = classInfo();
    const Member* m = info ? info->findMember(name) : nullptr;
    if (!m) throw Error((info ? info->name : std::string("object")) + " has no field " + std::string(name));
    // A member was found, so info cannot be null here.
    if (!m->set) throw Error("Cannot write " + (info->name + "." + std::string(name)));
    m->set(*this, value);
}

bool Object::hasField(std::string_view name) const {
    const ClassInfo* info = classInfo();
    return info && info->findMember(name);
}

Value Object::callMethod(std::string_view name, const Args& args) {
    const ClassInfo* info = classInfo();
    const Member* m = info ? info->findMember(name) : nullptr;
    if (!m) throw Error((info ? info->name : std::string("object")) + " has no method " + std::string(name));
    if (m->kind == Member::Kind::Method) return m->call(*this, args);
    // A field or property may hold a function, so its value is read and then called.
    return callValue(m->get(*this), args);
}

} // namespace rt
