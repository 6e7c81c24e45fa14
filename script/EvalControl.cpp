/*
 * Runs the control-flow nodes of a script tree. Jumps are not C++ control flow: a break, continue
 * or return node records itself in f.ctl and yields null, and the blocks and loops above it look
 * at that field after a child has run and unwind normally. Loops use up Break and Continue, while
 * Return stays set, with its value in f.ret, so that it passes through them. Script errors travel
 * separately, as C++ exceptions that a try node turns back into values.
 */
#include "script/Access.h"
#include "script/CallDeadline.h"
#include "script/Interp.h"
#include "script/Methods.h"
#include "script/NodeErrors.h"
#include "script/Nodes.h"
#include "script/ScriptFunction.h"
#include "script/Types.h"
#include "script/ValueIterator.h"

#include "runtime/Array.h"
#include "runtime/Error.h"

#include <exception>

namespace script {

using rt::Value;

namespace {

// Gives a variable its value as a declaration does. Since a captured variable gets a new cell
// here, closures made in earlier loop passes keep theirs: three closures made over i in 0...3 see
// 0, 1 and 2.
void bind(Frame& f, const LocalInfo* info, Value v) {
    Value& slot = f.slots[info->slot];
    if (info->captured)
        slot = Value(rt::make<Cell>(std::move(v))); // a fresh cell per binding
    else
        slot = std::move(v);
}

// After a loop body: true when the loop must stop (break, or return passing through). Every pass
// counts toward the wall-time bound of the running call.
bool leaveLoop(Frame& f, const Node& loop) {
    // Comes before the checks so that passes ended by continue or break are counted too.
    CallDeadline::tick(f.program->origin, loop.line);
    if (f.ctl == Ctl::None) return false;
    if (f.ctl == Ctl::Continue) {
        f.ctl = Ctl::None;
        return false;
    }
    // A break is used up by the innermost loop. Return is left set, so the blocks and loops
    // further out stop as well.
    if (f.ctl == Ctl::Break) f.ctl = Ctl::None;
    return true;
}

} // namespace

Value IfNode::eval(Frame& f) const {
    if (cond->eval(f).truthy()) return then->eval(f);
    return otherwise ? otherwise->eval(f) : Value();
}

Value BlockNode::eval(Frame& f) const {
    if (items.empty()) return Value();
    // The empty case has returned above, so size() - 1 cannot wrap round. With three items the
    // loop runs items 0 and 1.
    for (size_t i = 0, n = items.size() - 1; i < n; ++i) {
        items[i]->eval(f);
        // Without this, the statements after a break or return would still run.
        if (f.ctl != Ctl::None) return Value();
    }
    return items.back()->eval(f); // the value of a block is its last expression's
}

Value VarNode::eval(Frame& f) const {
    bind(f, info, init ? init->eval(f) : Value());
    return Value();
}

Value FunctionNode::eval(Frame& f) const {
    auto fn = rt::make<ScriptFunction>(f.program->shared_from_this(), *proto, *f.interp);
    // A captured local needs its cell before the function is stored through it below. A cell
    // already there is kept, so closures that took it earlier see this function.
    if (local && local->captured && !f.slots[local->slot].asObject())
        f.slots[local->slot] = Value(rt::make<Cell>(Value()));
    for (const UpvalDesc& u : proto->upvals) {
        if (!u.fromParentLocal) {
            // The variable belongs to a function further out, so the cell that the enclosing
            // function already holds is shared.
            fn->upvals.push_back(f.fn->upvals[size_t(u.index)]);
            continue;
        }
        Value& slot = f.slots[u.index];
        // The variable may not have been declared yet; the cast below needs a cell in the slot.
        if (!slot.asObject()) slot = Value(rt::make<Cell>(Value()));
        fn->upvals.emplace_back(static_cast<Cell*>(slot.asObject()));
    }
    if (f.self) fn->self = Value(f.self);
    fn->state = f.state;
    fn->owner = f.owner;
    Value v(fn);
    if (local) {
        // The function is written into the existing cell, not a new one, so a function that
        // captured its own name can call itself.
        if (local->captured)
            static_cast<Cell*>(f.slots[local->slot].asObject())->value = v;
        else
            f.slots[local->slot] = v;
    }
    if (!globalName.empty()) f.interp->variables.set(globalName, v);
    return v;
}

Value WhileNode::eval(Frame& f) const {
    if (doWhile) {
        do {
            body->eval(f);
            // Tested before the condition: a break skips the condition, a continue still evaluates
            // it.
            if (leaveLoop(f, *this)) return Value();
        } while (cond->eval(f).truthy());
        return Value();
    }
    while (cond->eval(f).truthy()) {
        body->eval(f);
        if (leaveLoop(f, *this)) return Value();
    }
    return Value();
}

Value ForRangeNode::eval(Frame& f) const {
    Value a = from->eval(f), b = to->eval(f);
    if (!a.isNumber() || !b.isNumber()) fail(f, *this, "The bounds of a...b must be numbers");
    int32_t end = b.asInt();
    // The end is exclusive: 0...3 gives 0, 1, 2, and 5...2 gives nothing. The counter is separate
    // from the script variable, so assigning that variable in the body does not change the number
    // of passes.
    for (int32_t i = a.asInt(); i < end; ++i) {
        if (var->captured)
            bind(f, var, Value(i));
        else
            f.slots[var->slot] = Value(i);
        body->eval(f);
        if (leaveLoop(f, *this)) break;
    }
    return Value();
}

Value ForInNode::eval(Frame& f) const {
    Value it = iterable->eval(f);
    if (it.isNull()) fail(f, *this, "Cannot iterate over null (" + expressionText(f, *iterable) + ")");
    // Runs one pass and returns true when the loop must stop.
    auto step = [&](Value k, Value v) {
        if (key) bind(f, key, std::move(k));
        bind(f, var, std::move(v));
        body->eval(f);
        return leaveLoop(f, *this);
    };
    if (rt::Array* a = it.asArray()) {
        rt::Ref<rt::Array> keep(a);
        for (size_t i = 0; i < a->size(); ++i) // the body may change the array
            if (step(Value(int32_t(i)), a->items()[i])) break;
        return Value();
    }
    // The loop variable receives the map's values; keys are bound only when the loop names a key
    // variable.
    if (isMap(it)) {
        for (auto& k : mapKeys(*it.asObject()))
            if (step(k, mapGet(*it.asObject(), k))) break;
        return Value();
    }
    if (auto* vi = it.as<ValueIterator>()) {
        rt::Ref<ValueIterator> keep(vi);
        while (vi->hasNext()) {
            Value v = vi->next();
            if (key) {
                if (step(v.get("key"), v.get("value"))) break;
            } else if (step(Value(), std::move(v))) {
                break;
            }
        }
        return Value();
    }
    // Any object with hasNext/next, or with an iterator() that gives one.
    located(f, *this, [&] {
        Value iter = it;
        rt::Object* o = it.asObject();
        // An object that has hasNext is used as the iterator itself.
        if (o && !o->hasField("hasNext")) iter = callMember(it, key ? "keyValueIterator" : "iterator", {});
        while (callMember(iter, "hasNext", {}).truthy()) {
            Value v = callMember(iter, "next", {});
            if (key ? step(v.get("key"), v.get("value")) : step(Value(), v)) break;
        }
    });
    return Value();
}

Value JumpNode::eval(Frame& f) const {
    f.ctl = ctl;
    return Value();
}

Value ReturnNode::eval(Frame& f) const {
    Value v = value ? value->eval(f) : Value();
    // The value expression may itself have jumped, as in return { return 1; }. The inner jump then
    // stands, and f.ret is not overwritten.
    if (f.ctl != Ctl::None) return Value();
    f.ret = std::move(v);
    f.ctl = Ctl::Return;
    return Value();
}

Value ThrowNode::eval(Frame& f) const {
    throw ScriptError::thrown(value->eval(f), f.program->origin, line);
}

Value SwitchNode::eval(Frame& f) const {
    Value subject = this->subject->eval(f);
    for (const Case& c : cases) {
        // A case without patterns matches any subject, which leaves the choice to its guard.
        bool match = c.patterns.empty();
        for (size_t i = 0; i < c.patterns.size() && !match; ++i)
            match = c.patterns[i]->eval(f).equals(subject);
        if (!match) continue;
        // Bound before the guard runs, as the guard may use it. If the guard fails, the search
        // goes on with the next case.
        if (c.capture) bind(f, c.capture, subject);
        if (c.guard && !c.guard->eval(f).truthy()) continue;
        return c.body ? c.body->eval(f) : Value();
    }
    return otherwise ? otherwise->eval(f) : Value();
}

Value TryNode::eval(Frame& f) const {
    Value caught;
    // Kept so that an error no clause takes can go on with its original type. The clauses run
    // after the C++ handlers have ended, and what they throw is not caught by this same try.
    std::exception_ptr error;
    try {
        return body->eval(f);
    } catch (const rt::Error& e) {
        caught = e.value();
        error = std::current_exception();
    } catch (const std::exception& e) {
        caught = Value(std::string(e.what()));
        error = std::current_exception();
    }
    for (const Catch& c : catches) {
        bool all = c.type.empty() || c.type == "Dynamic" || c.type == "Any" || c.type == "Exception" ||
                   c.type == "haxe.Exception";
        if (!all) {
            Value t = resolveTypeName(f, c.type);
            // A type name that resolves to nothing makes the clause not match; it raises no error
            // of its own.
            if (t.isNull() || !valueIsOfType(caught, t)) continue;
        }
        bind(f, c.var, caught);
        return c.body->eval(f);
    }
    std::rethrow_exception(error);
}

} // namespace script
