// Reference cycles made by scripts: unreachable ones are reclaimed whole, and nothing that C++ or a
// live interpreter reaches is freed.
#include "ScriptRun.h"

#include "runtime/Binding.h"
#include "runtime/CycleCollector.h"

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__ below. The
// two #if lines stay nested because a preprocessor without __has_feature cannot parse the call,
// even behind &&.
#define CYCLES_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CYCLES_UNDER_ASAN 1
#endif

#ifdef CYCLES_UNDER_ASAN
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#else
#include <malloc.h>
#endif

namespace {

using rt::CycleCollector;
using rt::Value;

// A compiled object that keeps a script value, as engine objects keep callbacks.
struct Keeper : rt::Object {
    RT_CLASS(Keeper)
    Value held;
    virtual void tick() {}
};

// Lets a script class extend Keeper: tick goes to the script override if there is one, otherwise
// to the compiled body.
struct KeeperProxy : rt::ScriptProxy<Keeper> {
    using ScriptProxy::ScriptProxy;
    void tick() override {
        if (scriptHook("tick", {})) return;
        Keeper::tick();
    }
};

} // namespace

// Registering `held` lets a script store a value straight into the C++ member, which makes that
// member an edge the collector has to follow.
RT_REFLECT(Keeper, "Keeper", "test.Keeper") {
    b.ctor<>().extensible<KeeperProxy>().field("held", &Keeper::held).method("tick", &Keeper::tick);
}

namespace {

// AddressSanitizer replaces malloc, so glibc's own statistics would miss its blocks. In a normal
// build, uordblks covers the arenas and hblkhd the large blocks that are mapped separately.
size_t heapBytesInUse() {
#ifdef CYCLES_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Executes in an interpreter that already exists, so functions and classes from one call can be
// used by the next.
Value run(script::Interp& in, const std::string& source) {
    return in.execute(script::ParserEx().parseString(source, "test.hx"));
}

// Gives each test a fresh interpreter and then collects, so that cycles left by earlier tests do
// not enter the counts measured here.
struct CycleCollection : ::testing::Test {
    void SetUp() override {
        runTraced("", &in);
        CycleCollector::collect();
    }
    rt::Ref<script::InterpEx> in;
};

TEST_F(CycleCollection, ThousandClosuresInFieldsOfTheObjectsTheyCaptureLeakNothing) {
    run(*in,
        "function make(n) { for (i in 0...n) { var o = {name: 'o' + i}; o.f = function() return o.name; } }");
    // Runs the function once before measuring, so whatever a first call sets up for good is
    // already in the baseline.
    run(*in, "make(1);");
    CycleCollector::collect();
    size_t objects = CycleCollector::tracked();
    size_t bytes = heapBytesInUse();

    run(*in, "make(1000);");
    EXPECT_GE(CycleCollector::tracked(), objects + 3000) << "a record, a closure and the cell they share";
    // Asks for at least 300 bytes per cycle, which proves that the byte count sees these objects
    // and that the later drop means something.
    EXPECT_GT(heapBytesInUse(), bytes + 1000 * 300);
    EXPECT_GE(CycleCollector::collect(), 3000u);
    EXPECT_EQ(CycleCollector::tracked(), objects);
    // The allocator may keep a few freed blocks cached as in use.
    EXPECT_LE(heapBytesInUse(), bytes + 32 * 1024) << "nothing of the cycles stays";
#ifdef CYCLES_UNDER_ASAN
    // Returns 0 when the leak checker finds no unreachable block, which also covers memory the
    // collector does not track.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST_F(CycleCollection, EveryKindOfScriptCycleIsReclaimed) {
    struct Case {
        const char* name;
        const char* classes; // declared once, before the baseline
        const char* body;    // makes one cycle
    } cases[] = {
        {"closure in the array it captures", "", "var a = []; a.push(function() return a.length);"},
        {"closure in a map it captures", "", "var m = new Map(); m.set('k', function() return m);"},
        {"map keyed by itself", "", "var m = new haxe.ds.ObjectMap(); m.set(m, 1);"},
        {"local function calling itself", "", "var f = null; f = function(n) return n > 0 ? f(n - 1) : 0;"},
        {"array holding an iterator over it", "", "var a = []; a.push([a].iterator());"},
        {"interpreter holding its own variables", "",
         "var i = new Interp(); i.variables.set('v', i.variables);"},
        {"closure over this in a field",
         "class CycleA { var cb; public function new() { cb = function() return this; } }", "new CycleA();"},
        {"method of the instance in its own field",
         "class CycleB { var cb; public function new() { cb = tick; } function tick() {} }", "new CycleB();"},
        {"script subclass of a compiled class",
         "class CycleC extends Keeper { var cb; public function new() { super(); cb = function() tick(); } }",
         "new CycleC();"},
        {"compiled field through the script side",
         "class CycleD extends Keeper { var self; public function new() { super(); self = this; } }",
         "new CycleD();"},
    };
    for (const Case& c : cases) {
        // Declares the class and make() before the baseline is taken, so that the objects behind
        // the declarations are not mistaken for leaked ones.
        run(*in, std::string(c.classes) + "\nfunction make() { " + c.body + " }");
        CycleCollector::collect();
        size_t objects = CycleCollector::tracked();
        run(*in, "for (i in 0...10) make();");
        // Ten calls must leave at least ten tracked objects behind; with fewer, the body made no
        // cycle and the collection below would prove nothing.
        EXPECT_GE(CycleCollector::tracked(), objects + 10) << c.name << ": the cycles outlive the calls";
        EXPECT_GE(CycleCollector::collect(), 10u) << c.name;
        // An exact match, so a cycle reclaimed only in part fails here even when the count above
        // was reached.
        EXPECT_EQ(CycleCollector::tracked(), objects) << c.name;
    }
}

TEST_F(CycleCollection, WhatALiveRootReachesSurvivesAndStillWorks) {
    run(*in, R"(
class Ticker extends Keeper {
    public var ticks = 0;
    var onTick;
    public function new() { super(); onTick = function() ticks++; }
    override function tick() onTick();
}
function cycle(n) { var o = {n: n}; o.f = function() return o.n; return o; }
)");
    // Cycles held by C++, by an interpreter's variable and by a compiled object's field; and a script
    // subclass of a compiled class, held by C++, whose closure field captures it.
    Value fromCpp = run(*in, "cycle(1);");
    in->variables.set("global", run(*in, "cycle(2);"));
    Value keeper = run(*in, "var k = new Keeper(); k.held = cycle(3); k;");
    Value ticker = run(*in, "var t = new Ticker(); t;");

    // Must run while C++ variables are still what holds `fromCpp` and `ticker`: they are made
    // reachable by name from the script only in the next lines.
    EXPECT_EQ(CycleCollector::collect(), 0u);
    in->variables.set("fromCpp", fromCpp);
    in->variables.set("keeper", keeper);
    // Each f reads `n` back through its captured record, 1 + 2 + 3 = 6, so a collection that had
    // emptied a live record would show.
    EXPECT_EQ(run(*in, "fromCpp.f() + global.f() + keeper.held.f();").asInt(), 6);
    // Called from C++, this passes through the proxy to the script's tick and on to the closure
    // that captures the instance.
    ticker.as<Keeper>()->tick();
    ticker.as<Keeper>()->tick();
    EXPECT_EQ(ticker.get("ticks").asInt(), 2);

    // `fromCpp` and `keeper` are held twice, by the interpreter's variables and by the C++ values,
    // so both holds must go before the collection.
    for (const char* name : {"fromCpp", "global", "keeper"})
        in->variables.remove(name);
    fromCpp = keeper = ticker = Value();
    // Four cycles of at least three objects each, so 12 or more.
    EXPECT_GE(CycleCollector::collect(), 4u * 3) << "each goes once nothing outside holds it";
}

} // namespace
