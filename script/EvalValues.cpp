/*
 * Evaluates the expressions that build values, combine them or reach into them. Field access keeps
 * a cache of the reflected member last found for an object's type; a miss goes by name and fills
 * the cache for the next use. Binary operators likewise try fastBinop before the general binop.
 * Work that may throw is mostly wrapped in located, which is given the node at fault. Operands are
 * evaluated left to right and held in local values, because script code run in between may
 * reassign the variables they came from.
 */
#include "script/Access.h"
#include "script/Interp.h"
#include "script/NodeErrors.h"
#include "script/Nodes.h"
#include "script/Types.h"
#include "script/ValueIterator.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/NumberText.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/ScriptProxy.h"
#include "runtime/StringMap.h"

namespace script {

using rt::Value;

// Remembers one member for the dynamic type of o, replacing the one before. Objects without class
// info, script proxies and methods are not remembered, so they go by name each time.
void MemberCache::fill(rt::Object& o, std::string_view name) const {
    const rt::ClassInfo* info = o.classInfo();
    if (!info || dynamic_cast<rt::ScriptProxyBase*>(&o)) return;
    const rt::Member* m = info->findMember(name);
    if (!m || m->kind == rt::Member::Kind::Method) return;
    type = &typeid(o);
    member = m;
}

Value FieldNode::eval(Frame& f) const {
    // A captured local is left out because its slot holds a Cell, not the object itself.
    if (objectLocal && !objectLocal->captured) {
        // Reading a compiled field runs no script code, so the local cannot change under it.
        rt::Object* o = f.slots[objectLocal->slot].asObject();
        const rt::Member* m = o ? cache.find(*o) : nullptr;
        // Other kinds of member take the general path, which holds the object in a Value while it
        // is read; here o is a bare pointer.
        if (m && m->kind == rt::Member::Kind::Field) return m->get(*o);
    }
    return general(f);
}

Value FieldNode::general(Frame& f) const {
    Value obj = object->eval(f);
    if (obj.isNull()) {
        // Safe access turns a null object into a null result; other access reports which
        // expression was null.
        if (safe) return Value();
        fail(f, *this, "Cannot read field " + name + " of null (" + expressionText(f, *object) + ")");
    }
    rt::Object* o = obj.isString() ? nullptr : obj.asObject();
    if (const rt::Member* m = o ? cache.find(*o) : nullptr)
        return located(f, *this, [&] { return m->get(*o); });
    Value v = located(f, *this, [&] { return readMember(obj, name); });
    // Reached only when the read by name has succeeded.
    if (o) cache.fill(*o, name);
    return v;
}

Value FieldNode::update(Frame& f, const Update& u) const {
    if (objectLocal && !objectLocal->captured && u.kind == Update::Kind::Set) {
        rt::Object* o = f.slots[objectLocal->slot].asObject();
        const rt::Member* m = o ? cache.find(*o) : nullptr;
        // The cached member must also be writable; if not, the general path deals with the
        // assignment.
        if (m && m->kind == rt::Member::Kind::Field && m->set) {
            rt::Ref<rt::Object> keep(o); // the right side may assign the local
            Value v = u.rhs->eval(f);
            located(f, *this, [&] { m->set(*o, v); });
            return v;
        }
    }
    return generalUpdate(f, u);
}

Value FieldNode::generalUpdate(Frame& f, const Update& u) const {
    Value obj = object->eval(f);
    // Tested before the right side is evaluated, so a failed assignment to a field of null has not
    // run it.
    if (obj.isNull())
        fail(f, *this, "Cannot set field " + name + " of null (" + expressionText(f, *object) + ")");
    rt::Object* o = obj.isString() ? nullptr : obj.asObject();
    const rt::Member* m = o ? cache.find(*o) : nullptr;
    if (m && m->set)
        return located(f, *this, [&] {
            Value result;
            Value next = u.apply(f, u.needsOld() ? m->get(*o) : Value(), result);
            m->set(*o, next);
            return result;
        });
    // A member that is cached but has no setter is not looked up again; the write still goes by
    // name below.
    if (o && !m) cache.fill(*o, name);
    return located(f, *this, [&] {
        Value result;
        Value next = u.apply(f, u.needsOld() ? readMember(obj, name) : Value(), result);
        writeMember(obj, name, next);
        return result;
    });
}

Value IndexNode::eval(Frame& f) const {
    Value obj = object->eval(f);
    Value key = index->eval(f);
    if (obj.isNull()) fail(f, *this, "Cannot index null (" + expressionText(f, *object) + ")");
    // An array with an integer key skips the general lookup.
    if (rt::Array* a = obj.asArray(); a && key.isInt()) return a->at(key.asInt());
    return located(f, *this, [&] { return readIndex(obj, key); });
}

Value IndexNode::update(Frame& f, const Update& u) const {
    Value obj = object->eval(f);
    Value key = index->eval(f);
    if (obj.isNull()) fail(f, *this, "Cannot index null (" + expressionText(f, *object) + ")");
    return located(f, *this, [&] {
        Value result;
        // Object and key were evaluated once, above, and serve both the read and the write: a[i++]
        // += 1 steps i a single time.
        Value next = u.apply(f, u.needsOld() ? readIndex(obj, key) : Value(), result);
        writeIndex(obj, key, next);
        return result;
    });
}

Value ArrayNode::eval(Frame& f) const {
    std::vector<Value> values;
    values.reserve(items.size());
    for (auto& item : items)
        values.push_back(item->eval(f));
    return Value(rt::make<rt::Array>(std::move(values)));
}

Value MapNode::eval(Frame& f) const {
    // All entries are evaluated before the map exists, since its kind depends on the first key.
    // There must be at least one entry, because ks[0] is read unchecked.
    std::vector<Value> ks, vs;
    for (size_t i = 0; i < keys.size(); ++i) {
        ks.push_back(keys[i]->eval(f));
        vs.push_back(values[i]->eval(f));
    }
    // The first key decides the kind, as the type of a map literal does.
    rt::Ref<rt::Object> map;
    if (ks[0].isString())
        map = rt::make<rt::StringMap>();
    else if (ks[0].isInt())
        map = rt::make<rt::IntMap>();
    else
        map = rt::make<rt::ObjectMap>();
    Value m(map);
    located(f, *this, [&] {
        for (size_t i = 0; i < ks.size(); ++i)
            writeIndex(m, ks[i], vs[i]);
    });
    return m;
}

Value ObjectNode::eval(Frame& f) const {
    auto r = rt::make<rt::Record>();
    for (size_t i = 0; i < names.size(); ++i)
        r->set(names[i], values[i]->eval(f));
    return Value(r);
}

Value UnaryNode::eval(Frame& f) const {
    Value v = operand->eval(f);
    switch (op) {
    case '!':
        return Value(!v.truthy());
    case '-':
        // Negated as unsigned so that the smallest integer, -2147483648, wraps to itself without
        // undefined overflow.
        if (v.isInt()) return Value(int32_t(0u - uint32_t(v.asInt())));
        if (v.isFloat()) return Value(-v.asFloat());
        break;
    case '~':
        if (v.isInt()) return Value(~v.asInt());
        // A float is converted to an integer first, so ~5.0 gives the integer -6.
        if (v.isFloat()) return Value(~rt::floatToInt(v.asFloat()));
        break;
    }
    // Reached when the operand's type does not suit - or ~. The ! operator accepts any value.
    fail(f, *this,
         std::string("Cannot apply ") + op + " to " + v.typeName() + " (" + expressionText(f, *operand) +
             ")");
}

// Sorts the operand by node type once, when the tree is built up, so that evaluation need not
// repeat the casts. A node of another kind leaves all three marks as they were or false.
void Operand::bind(const Node* n) {
    node = n;
    if (auto* c = dynamic_cast<const ConstNode*>(n)) constant = &c->value;
    if (auto* l = dynamic_cast<const LocalNode*>(n)) local = l->info;
    peekable = dynamic_cast<const GlobalNode*>(n) || dynamic_cast<const UpvalNode*>(n);
}

bool Operand::pure() const {
    return constant || local || peekable;
}

Value BinaryNode::eval(Frame& f) const {
    Value scratchA, scratchB;
    // In place, a may refer straight to a variable, which is right only if evaluating the right
    // operand cannot change it. Otherwise the left value is kept in scratchA: with x at 1, x + (x
    // = 5) must add 1 and 5.
    const Value& a = inPlace ? lhs.get(f, scratchA) : (scratchA = left->eval(f));
    const Value& b = rhs.get(f, scratchB);
    Value out;
    if (!fastBinop(op, a, b, out)) out = general(f, a, b);
    return out;
}

Value BinaryNode::general(Frame& f, const Value& a, const Value& b) const {
    Value x = a, y = b; // binop may run script code (toString) that replaces a variable
    return located(f, *this, [&] { return binop(op, x, y); });
}

Value LogicalNode::eval(Frame& f) const {
    switch (kind) {
    case Kind::And:
        // The right side is skipped when the left decides. The result is a boolean and not an
        // operand, so 5 && 3 gives true.
        return Value(left->eval(f).truthy() && right->eval(f).truthy());
    case Kind::Or:
        return Value(left->eval(f).truthy() || right->eval(f).truthy());
    case Kind::NullCoalesce:
        break;
    }
    Value v = left->eval(f);
    // Only null selects the right side; 0 and false are kept.
    return v.isNull() ? right->eval(f) : v;
}

Value IntervalNode::eval(Frame& f) const {
    int32_t a = from->eval(f).asInt(), b = to->eval(f).asInt();
    return Value(rt::make<ValueIterator>(a, b));
}

Value resolveTypeName(Frame& f, const std::string& name) {
    // Variables come first, so one with the same name as a registered type hides it, in type tests
    // and catch clauses alike.
    if (f.interp->variables.exists(name)) return f.interp->variables.get(name);
    return lookupType(name);
}

Value IsNode::eval(Frame& f) const {
    Value v = value->eval(f);
    Value t = resolveTypeName(f, type);
    // An unknown type is an error here, whereas a catch clause naming one is just passed over.
    if (t.isNull()) fail(f, *this, "Unknown type " + type);
    return Value(valueIsOfType(v, t));
}

} // namespace script
