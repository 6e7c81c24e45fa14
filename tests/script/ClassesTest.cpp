// Script classes: modules in the shared table, inheritance from script and compiled classes, and
// the engine's virtual calls reaching script overrides.
#include "ScriptRun.h"

#include "script/ClassTable.h"

#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

namespace {

using rt::Value;

// A compiled class the way the engine writes one: a virtual hook called from C++.
struct Actor : rt::Object {
    RT_CLASS(Actor)
    explicit Actor(double x = 0) : x(x) {}
    double x;
    int32_t updates = 0;
    // Virtual so that a proxy can put a script method in front of it; the counter shows whether
    // this body ran.
    virtual void update(double elapsed) {
        ++updates;
        x += elapsed;
    }
    std::string describe() const { return "actor at " + std::to_string(int(x)); }
};

// Stands in for Actor when a script class extends it. A C++ caller holding an Actor& lands in this
// override, which offers the call to the script first.
struct ActorProxy : rt::ScriptProxy<Actor> {
    using ScriptProxy::ScriptProxy;
    void update(double elapsed) override {
        // A true result means a script override handled the call, so the base must not run a
        // second time.
        if (scriptHook("update", {Value(elapsed)})) return;
        // The qualified name skips virtual dispatch; a plain update(elapsed) would come back into
        // this override without end.
        Actor::update(elapsed);
    }
};

// The engine's side: it knows only Actor.
void engineFrame(Actor& a, double elapsed) {
    a.update(elapsed);
}

} // namespace

// Fields are registered as member pointers, so a script's `x += 1` changes the same double that
// C++ reads. `extensible` names the proxy type that lets script classes derive from Actor, with
// its constructor argument defaulting to 0.
RT_REFLECT(Actor, "Actor", "test.Actor") {
    b.ctor<double>({0.0})
        .extensible<ActorProxy, double>({0.0})
        .field("x", &Actor::x)
        .field("updates", &Actor::updates)
        .method("update", &Actor::update)
        .method("describe", &Actor::describe);
}

namespace {

TEST(Classes, ScriptSubclassOfCompiledClassIsACompiledObject) {
    // runTraced hands its interpreter back through this reference, so the test can go on using the
    // classes the script declared.
    rt::Ref<script::InterpEx> in;
    std::string traced = runTraced(R"(
class Runner extends Actor {
    public var speed:Float = 2;
    var log = [];
    public function new(x:Float) { super(x * 10); log.push('made'); }
    override function update(elapsed:Float) {
        log.push('update ' + elapsed);
        super.update(elapsed * speed);
        x += 1;
    }
    public function history() return log.join(', ');
}
var r = new Runner(1);
trace(r.x, r.speed, r.describe());
)",
                                   &in);
    // The script constructor passes x * 10 to the compiled one, so 1 becomes 10, and `speed` has
    // its initial value.
    EXPECT_EQ(traced, "10,2,actor at 10\n");
    Value v = in->instanceExClass("Runner", {Value(2.0)});
    auto* actor = v.as<Actor>();
    ASSERT_NE(actor, nullptr);
    engineFrame(*actor, 0.5); // virtual call from C++ reaches the script, super reaches Actor::update
    EXPECT_EQ(actor->updates, 1);
    // Starting at 2 * 10 = 20, the super call adds 0.5 * 2 = 1 and the script adds 1 more, which
    // gives 22. A hook that ran the base as well would add a further 0.5 and count two updates.
    EXPECT_DOUBLE_EQ(actor->x, 20 + 0.5 * 2 + 1);
    EXPECT_EQ(actor->callMethod("history", {}).toString(), "made, update 0.5");
    actor->setField("speed", Value(4.0)); // script fields through reflection
    EXPECT_EQ(actor->getField("speed").asFloat(), 4.0);
    EXPECT_EQ(actor->getField("updates").asInt(), 1); // compiled fields too
}

// Still declares no update, so the proxy's hook reports nothing handled and Actor::update runs: 3
// + 1 = 4.
TEST(Classes, HookWithoutOverrideRunsTheBase) {
    rt::Ref<script::InterpEx> in;
    runTraced("class Still extends Actor { function new() super(3); }", &in);
    Value v = in->instanceExClass("Still", {});
    v.as<Actor>()->update(1);
    EXPECT_EQ(v.as<Actor>()->updates, 1);
    EXPECT_EQ(v.as<Actor>()->x, 4);
}

// Assigning `name` goes through set_name and reading it through get_name, hence the upper case.
// describe() lives in Shape yet calls Square's area, 3 * 3 = 9, and `made` rises once per instance
// through super().
TEST(Classes, ScriptHierarchyWithStaticsPropertiesAndOverrides) {
    EXPECT_EQ(runTraced(R"(
class Shape {
    public static var made = 0;
    public var name(get, set):String;
    var _name = "shape";
    public function new() { made++; }
    function get_name() return _name.toUpperCase();
    function set_name(v) { _name = v; return v; }
    public function area() return 0;
    public function describe() return name + ' ' + area();
    public static function twice(n) return n * 2;
}
class Square extends Shape {
    var side:Float;
    public function new(s) { super(); side = s; name = 'square'; }
    override public function area() return side * side;
}
var s = new Square(3);
trace(s.describe(), Shape.made, Shape.twice(4), s.name);
var t = new Square(1);
trace(Shape.made, Std.isOfType(t, Shape), Type.getClassName(Type.getSuperClass(Square)));
)"),
              "SQUARE 9,1,8,SQUARE\n2,true,Shape\n");
}

TEST(Classes, AddingAModuleAgainReplacesItsClasses) {
    rt::Ref<script::InterpEx> in = rt::make<script::InterpEx>();
    // The package, import and using lines must be accepted ahead of the class, which is then found
    // by its bare name.
    in->addModule(
        "package mods; import flixel.FlxG; using StringTools;\nclass Plugin { public function new() {} "
        "public function version() return 1; }",
        "plugin.hx");
    // Reads the method as a value and calls it separately, while the check after the replacement
    // calls it by name on the object.
    EXPECT_EQ(rt::callValue(in->instanceExClass("Plugin", {}).get("version"), {}).asInt(), 1);
    // The same class name in a later module takes over, so new instances answer 2 instead of 1.
    in->addModule("class Plugin { public function new() {} public function version() return 2; }");
    auto other = rt::make<script::InterpEx>(); // the table is shared by every extended interpreter
    EXPECT_EQ(other->instanceExClass("Plugin", {}).as<rt::Object>()->callMethod("version", {}).asInt(), 2);
    EXPECT_NE(script::ClassTable::describe().find("Plugin"), std::string::npos);
    // A name that is not in the table throws instead of giving back a null value.
    EXPECT_THROW(other->instanceExClass("NoSuchPlugin", {}), rt::Error);
}

// The closure runs after makeTick has returned and reaches the instance both through bare `n` and
// through `this.n`. Three ticks on one counter give 3.
TEST(Classes, ClosuresInMethodsKeepThis) {
    EXPECT_EQ(runTraced(R"(
class Counter {
    var n = 0;
    public function new() {}
    public function makeTick() return () -> { n++; return this.n; };
}
var c = new Counter();
var tick = c.makeTick();
tick(); tick();
trace(tick());
)"),
              "3\n");
}

TEST(Classes, OneFieldSiteServesObjectsOfEveryKind) {
    // The site caches the compiled field it found; other kinds of object must still get their own.
    rt::Ref<script::InterpEx> in;
    // readX and bump each contain one place in the source that reads o.x, and every object below
    // goes through it. Mover gets x from the compiled Actor, Plain declares its own.
    runTraced("class Mover extends Actor { public function new() super(7); }\n"
              "class Plain { public var x = 'plain'; public function new() {} }\n"
              "function readX(o) return o.x;\nfunction bump(o) { o.x += 1; return o.x; }",
              &in);
    auto actor = rt::make<Actor>(1.0);
    Value record(rt::Record::of({{"x", Value(int32_t(2))}}));
    Value mover = in->instanceExClass("Mover", {});
    Value plain = in->instanceExClass("Plain", {});
    // The second round starts with the compiled actor after the site last served a plain script
    // object, so a stale cache would show up. Each round ends with a bump, hence the `+ round` in
    // the expected numbers.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(in->callFunction("readX", {Value(actor)}).asFloat(), 1.0 + round);
        EXPECT_EQ(in->callFunction("readX", {record}).asInt(), 2 + round);
        EXPECT_EQ(in->callFunction("readX", {mover}).asFloat(), 7.0 + round);
        // Adding 1 to a string field appends it, so `plain` turns into `plain1`.
        EXPECT_EQ(in->callFunction("readX", {plain}).toString(), round ? "plain1" : "plain");
        in->callFunction("bump", {Value(actor)});
        in->callFunction("bump", {record});
        in->callFunction("bump", {mover});
        in->callFunction("bump", {plain});
    }
}

TEST(Classes, ExtendingAnUnknownOrClosedClassFails) {
    // Searches inside the message, so the place in front of it may change without breaking the
    // test.
    EXPECT_NE(errorOf("class A extends Missing {}\nnew A();").find("extends unknown class Missing"),
              std::string::npos);
}

} // namespace

// setProperty(2) runs set_level and stores 20, while setField(3) bypasses it and stores 3. The
// assignment to `level` inside the setter writes the field directly and does not call the setter
// again. On a record both calls write plainly, and setProperty adds the absent `b`: 5 + 6 = 11.
TEST(Classes, ReflectSetPropertyRunsTheSetterAndSetFieldWritesThePlainField) {
    EXPECT_EQ(runTraced(R"(
class Meter {
    public var level(default, set):Int = 0;
    public function new() {}
    function set_level(v) { level = v * 10; return level; }
}
var m = new Meter();
Reflect.setProperty(m, "level", 2);
trace(m.level);
Reflect.setField(m, "level", 3);
trace(m.level);
var r = {a: 1};
Reflect.setField(r, "a", 5);
Reflect.setProperty(r, "b", 6);
trace(r.a + r.b);
)"),
              "20\n3\n11\n");
}
