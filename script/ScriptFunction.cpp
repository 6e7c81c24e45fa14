#include "script/ScriptFunction.h"

#include "script/CallDeadline.h"
#include "script/Interp.h"
#include "script/ScriptClass.h"
#include "script/ScriptError.h"

#include "runtime/Error.h"

#include <algorithm>
#include <alloca.h>
#include <new>

namespace script {

namespace {

// Frame slots live on the native stack; parameters (the first slots) start as the arguments. The
// destructor ends their lifetimes however the call ends.
struct Slots {
    rt::Value* data;
    int count;
    Slots(void* memory, int n) : data(static_cast<rt::Value*>(memory)), count(n) {
        for (int i = 0; i < n; ++i)
            new (data + i) rt::Value();
    }
    ~Slots() {
        for (int i = 0; i < count; ++i)
            data[i].~Value();
    }
    void fill(const CallArgs& a, size_t params) {
        if (a.values) {
            for (size_t i = 0, n = std::min(a.count, params); i < n; ++i)
                data[i] = a.values[i];
            return;
        }
        // Every argument is evaluated, in order, in the caller's frame; extra ones only for their effects.
        for (size_t i = 0; i < a.count; ++i)
            if (i < params)
                data[i] = a.nodes[i]->eval(*a.caller);
            else
                a.nodes[i]->eval(*a.caller);
    }
};

// Counted across interpreters: it guards the one native stack they share. Calls fail when they nest
// too deeply or when they use too much of the stack (deep expressions take stack too).
thread_local int callDepth = 0;
thread_local const char* stackBase = nullptr;
constexpr size_t kMaxStackBytes = size_t(2) << 20;

struct DepthGuard {
    ~DepthGuard() { --callDepth; }
};

} // namespace

rt::Value invoke(Interp& in, const CallTarget& t, const rt::Value* args, size_t count) {
    return invoke(in, t, CallArgs{args, nullptr, nullptr, count});
}

rt::Value invoke(Interp& in, const CallTarget& t, const CallArgs& args) {
    // First, so that what the call's locals hold is freed before its memory is counted.
    CallDeadline::Call bounded(in);
    const FunctionProto& p = *t.proto;
    size_t params = p.params.size();
    Slots slots(alloca(sizeof(rt::Value) * size_t(p.slotCount ? p.slotCount : 1)), p.slotCount);
    slots.fill(args, params);
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    if (callDepth == 0) stackBase = here;
    CallDeadline::tick(t.program->origin, p.line);
    if (callDepth >= in.maxCallDepth || size_t(stackBase - here) > kMaxStackBytes)
        throw ScriptError::at(t.program->origin, p.line,
                              "Stack overflow: more than " +
                                  std::to_string(std::min(callDepth, in.maxCallDepth)) + " nested calls");
    ++callDepth;
    DepthGuard depth;
    Frame f{slots.data, &in, t.program, &p, t.fn, t.self, t.state, t.owner, Ctl::None, {}};
    if (p.hasDefaults)
        for (size_t i = 0; i < params; ++i)
            if (p.defaults[i] && slots.data[i].isNull()) slots.data[i] = p.defaults[i]->eval(f);
    if (p.hasCapturedParams)
        for (size_t i = 0; i < params; ++i)
            if (p.params[i]->captured) slots.data[i] = rt::Value(rt::make<Cell>(std::move(slots.data[i])));
    if (p.returned) {
        rt::Value v = p.returned->eval(f);
        if (f.ctl != Ctl::None)
            v = f.ctl == Ctl::Return ? std::move(f.ret) : rt::Value(); // a return inside e
        return v;
    }
    rt::Value last = p.body->eval(f);
    if (f.ctl == Ctl::Return) return std::move(f.ret);
    return p.yieldsLast ? last : rt::Value();
}

ScriptFunction::ScriptFunction(std::shared_ptr<const Program> program, const FunctionProto& proto,
                               Interp& interp)
    : program(std::move(program)), proto(proto), interp(&interp) {}

rt::Value ScriptFunction::invokeWith(Interp& in, const rt::Value* args, size_t count) {
    rt::Ref<rt::Object> keep(this); // the call may drop the last other reference
    CallTarget t{&proto, program.get(), this, self.asObject(), state, owner.get()};
    return invoke(in, t, args, count);
}

rt::Value ScriptFunction::call(const rt::Args& args) {
    Interp* in = interp.get();
    if (!in)
        throw rt::Error("The interpreter of script function " +
                        (proto.name.empty() ? "<anonymous>" : proto.name) + " is gone");
    rt::Ref<Interp> keep(in);
    return invokeWith(*in, args.data, args.count);
}

void ScriptFunction::traverse(rt::RefVisitor& visit) const {
    for (const auto& cell : upvals)
        visit(cell);
    visit(self);
    visit(owner);
}

bool ScriptFunction::equals(const rt::Object& other) const {
    auto* o = dynamic_cast<const ScriptFunction*>(&other);
    return o && &o->proto == &proto && !self.isNull() && o->self.equals(self) && upvals.empty() &&
           o->upvals.empty();
}

} // namespace script
