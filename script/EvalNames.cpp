/*
 * Reads and assigns names: locals, captured variables, globals and the members visible inside a
 * class. The assigning nodes share one pattern: fetch the old value if the update needs it, let
 * Update::apply work out the new one, then store it. Apply yields both the value to store and the
 * value of the whole expression, which need not be equal. A captured local lives in a Cell that
 * its slot points to, an uncaptured one in the slot itself, so code that touches slots must check
 * which it has.
 */
#include "script/Interp.h"
#include "script/NodeErrors.h"
#include "script/Nodes.h"
#include "script/ScriptFunction.h"
#include "script/ScriptState.h"

#include "runtime/Error.h"

namespace script {

using rt::Value;

// Returns the value to store and puts the value of the expression in result. They differ for a
// postfix step: x++ on 5 returns 6 and sets result to 5. Callers pass null as old when needsOld()
// is false.
Value Update::apply(Frame& f, const Value& old, Value& result) const {
    switch (kind) {
    case Kind::Set: {
        Value v = rhs->eval(f);
        result = v;
        return v;
    }
    case Kind::NullSet: {
        // The right side runs only when the old value is null; otherwise the old value is handed
        // back and stored again.
        Value v = old.isNull() ? rhs->eval(f) : old;
        result = v;
        return v;
    }
    case Kind::Op: {
        Value r = rhs->eval(f), v;
        // fastBinop returns false for operands it does not handle, and binop then does the work.
        if (!fastBinop(op, old, r, v)) v = binop(op, old, r);
        result = v;
        return v;
    }
    case Kind::Incr: {
        Value v;
        // Added as unsigned so that overflow wraps, 2147483647 + 1 giving -2147483648, where
        // signed overflow would be undefined.
        if (old.isInt())
            v = Value(int32_t(uint32_t(old.asInt()) + uint32_t(delta)));
        else if (old.isFloat())
            v = Value(old.asFloat() + delta);
        else
            throw rt::Error(std::string("Cannot increment a value of type ") + old.typeName());
        result = postfix ? old : v;
        return v;
    }
    }
    return Value();
}

namespace {

// Call this only for a captured local, because an object in the slot is taken to be a Cell without
// a check. The pointer lasts as long as that cell does.
Value* cellValue(Value& slot) {
    auto* cell = static_cast<Cell*>(slot.asObject());
    if (!cell) {
        // A captured local whose declaration was skipped still needs its cell.
        slot = Value(rt::make<Cell>(Value()));
        cell = static_cast<Cell*>(slot.asObject());
    }
    return &cell->value;
}

} // namespace

Value LocalNode::eval(Frame& f) const {
    Value& slot = f.slots[info->slot];
    if (!info->captured) return slot;
    return *cellValue(slot);
}

// The address is good for immediate use. After running script code, callers ask again, since a
// declaration run in between may have put a new cell in the slot.
Value* LocalNode::place(Frame& f) const {
    Value& slot = f.slots[info->slot];
    return info->captured ? cellValue(slot) : &slot;
}

// Assignment and compound assignment build their result in place; the rest go the general way.
Value LocalNode::update(Frame& f, const Update& u) const {
    Value next;
    if (u.kind == Update::Kind::Op) {
        Value old = *place(f); // read before the right side runs, which may assign the local
        Value r = u.rhs->eval(f);
        if (!fastBinop(u.op, old, r, next)) next = located(f, *this, [&] { return binop(u.op, old, r); });
    } else if (u.kind == Update::Kind::Set) {
        next = u.rhs->eval(f);
    } else {
        return updateGeneral(f, u);
    }
    *place(f) = next;
    return next;
}

Value LocalNode::updateGeneral(Frame& f, const Update& u) const {
    Value* p = place(f);
    // Stepping an integer runs no script code, so it can be done through the pointer directly.
    if (u.kind == Update::Kind::Incr && p->isInt()) {
        Value before = *p;
        *p = Value(int32_t(uint32_t(p->asInt()) + uint32_t(u.delta)));
        return u.postfix ? before : *p;
    }
    Value result;
    // The conditional makes a copy of *p, so the old operand stays as it was even if the right
    // side assigns this variable.
    Value next = located(f, *this, [&] { return u.apply(f, u.needsOld() ? *p : Value(), result); });
    *place(f) = std::move(next);
    return result;
}

Value UpvalNode::eval(Frame& f) const {
    return f.fn->upvals[size_t(index)]->value;
}

const Value* UpvalNode::peek(Frame& f) const {
    return &f.fn->upvals[size_t(index)]->value;
}

Value UpvalNode::update(Frame& f, const Update& u) const {
    // Holds the cell while the right side runs.
    rt::Ref<Cell> cell = f.fn->upvals[size_t(index)];
    Value result;
    Value next = located(f, *this, [&] { return u.apply(f, u.needsOld() ? cell->value : Value(), result); });
    cell->value = std::move(next);
    return result;
}

Value GlobalNode::eval(Frame& f) const {
    return ref.get(f, *this);
}

Value GlobalNode::update(Frame& f, const Update& u) const {
    Value result;
    // The lookup that fails on an unknown name runs only when the old value is needed, so a plain
    // assignment does not go through it.
    Value next =
        located(f, *this, [&] { return u.apply(f, u.needsOld() ? ref.get(f, *this) : Value(), result); });
    ref.set(f, std::move(next));
    return result;
}

// Decides what a bare name means and remembers the answer for the class it was found in. The order
// sets which meaning hides which: script field, script method, member of the compiled base,
// static, then global.
void MemberNode::resolve(Frame& f) const {
    ScriptClass* dyn = f.state ? f.state->cls.get() : nullptr;
    // The class of the running object comes first, as one method body may run for objects of
    // several classes with different slots. With neither a state nor an owner the key is null and
    // the name is resolved on each use.
    const void* key = dyn ? static_cast<const void*>(dyn) : static_cast<const void*>(f.owner);
    if (key && key == cacheKey) return;
    cacheKey = key;
    method = nullptr;
    if (dyn) {
        slot = dyn->fieldSlot(name);
        if (slot >= 0) {
            const FieldDecl& fd = dyn->fieldAt(slot);
            // Fields with a getter or setter go through readField and writeField; plain ones are
            // reached directly by slot.
            kind = fd.getter || fd.setter ? Kind::Property : Kind::ScriptField;
            return;
        }
        if ((method = dyn->findMethod(name))) {
            kind = Kind::ScriptMethod;
            return;
        }
        const rt::ClassInfo* base = dyn->compiledBase();
        if (base && base->findMember(name)) {
            kind = Kind::CompiledMember;
            return;
        }
    }
    if (f.owner && (staticOwner = f.owner->staticOwner(name))) {
        kind = Kind::Static;
        return;
    }
    kind = Kind::Global;
}

namespace {

// The name must already have been resolved as a compiled member, because the result of findMember
// is dereferenced unchecked.
const rt::Member& compiledMember(Frame& f, const Node& at, const std::string& name) {
    if (!f.self) fail(f, at, "Cannot use " + name + " before super() has run");
    return *f.self->classInfo()->findMember(name);
}

} // namespace

Value MemberNode::eval(Frame& f) const {
    resolve(f);
    switch (kind) {
    case Kind::ScriptField:
        return f.state->fields[size_t(slot)];
    case Kind::Property:
        return f.state->readField(slot, f.proto);
    case Kind::ScriptMethod:
        return f.state->boundMethod(*method);
    case Kind::CompiledMember: {
        const rt::Member& m = compiledMember(f, *this, name);
        // A method read as a value is tied to the current object, so it can be called later on its
        // own.
        if (m.kind == rt::Member::Kind::Method)
            return Value(rt::make<rt::BoundMethod>(rt::Ref<rt::Object>(f.self), m));
        return located(f, *this, [&] { return m.get(*f.self); });
    }
    case Kind::Static:
        return located(f, *this, [&] { return staticOwner->getStatic(name); });
    case Kind::Global:
        break;
    }
    return global.get(f, *this);
}

Value MemberNode::update(Frame& f, const Update& u) const {
    resolve(f);
    Value result;
    auto next = [&](const Value& old) {
        return located(f, *this, [&] { return u.apply(f, u.needsOld() ? old : Value(), result); });
    };
    switch (kind) {
    case Kind::ScriptField: {
        Value v = next(f.state->fields[size_t(slot)]);
        f.state->fields[size_t(slot)] = std::move(v);
        return result;
    }
    case Kind::Property: {
        // The property is read only if the update needs its old value, so a plain assignment does
        // not trigger a read.
        Value v = next(u.needsOld() ? f.state->readField(slot, f.proto) : Value());
        f.state->writeField(slot, std::move(v), f.proto);
        return result;
    }
    case Kind::ScriptMethod:
        // fail does not return, so control cannot run on into the next case.
        fail(f, *this, "Cannot assign method " + name);
    case Kind::CompiledMember: {
        const rt::Member& m = compiledMember(f, *this, name);
        // Checked before the right side runs, so a refused assignment has no side effects from it.
        if (!m.set) fail(f, *this, "Cannot write " + name);
        Value v = next(u.needsOld() ? m.get(*f.self) : Value());
        located(f, *this, [&] { m.set(*f.self, v); });
        return result;
    }
    case Kind::Static: {
        Value v = next(u.needsOld() ? staticOwner->getStatic(name) : Value());
        located(f, *this, [&] { staticOwner->setStatic(name, std::move(v)); });
        return result;
    }
    case Kind::Global:
        break;
    }
    Value v = next(u.needsOld() ? global.get(f, *this) : Value());
    global.set(f, std::move(v));
    return result;
}

Value SelfNode::eval(Frame& f) const {
    return Value(f.fn);
}

Value ThisNode::eval(Frame& f) const {
    return f.self ? Value(f.self) : Value();
}

Value AssignNode::eval(Frame& f) const {
    // The cast is unchecked: whatever builds this node must give it a target that is an
    // LvalueNode.
    return static_cast<const LvalueNode&>(*target).update(f, how);
}

} // namespace script
