// Interpreters handed to scripts: what a script can do with one, and only that.
#include "ScriptRun.h"

#include "script/Parser.h"

#include <gtest/gtest.h>

namespace {

using rt::Value;

// Runs source in an extended interpreter that has a plain interpreter `plain` and an extended one
// `ex` among its variables.
struct Handed {
    // Both interpreters live as long as the Handed object, not just for one run, so a test can
    // fill them beforehand and inspect them afterwards.
    rt::Ref<script::Interp> plain = rt::make<script::Interp>();
    rt::Ref<script::InterpEx> ex = rt::make<script::InterpEx>();
    // Each run gets a fresh outer interpreter, and the sink collects what that one traces. The
    // programs therefore have the outer script trace the values it gets back from plain and ex.
    std::string run(const std::string& source) {
        auto in = rt::make<script::InterpEx>();
        script::bindStd(*in);
        std::string out;
        in->traceSink = [&out](const std::string&, int, const std::string& text) { out += text + "\n"; };
        in->variables.set("plain", Value(plain));
        in->variables.set("ex", Value(ex));
        in->execute(script::ParserEx().parseString(source, "test.hx"));
        return out;
    }
};

TEST(InterpReflect, ScriptsUseTheVariablesOfAHandedInterpreter) {
    Handed h;
    // The script sets x to 41 and the inner program adds this 5, which gives the 46 in the first
    // traced line. x is removed before the keys are listed, so only fromHost and twice remain.
    h.plain->variables.set("fromHost", Value(int32_t(5)));
    EXPECT_EQ(h.run("plain.variables.set('x', 41);\n"
                    "plain.execute('x = x + fromHost; function twice(n) return n * 2;');\n"
                    "trace(plain.variables.get('x'));\n"
                    "trace(plain.variables.exists('twice') + ' ' + plain.variables.exists('nope'));\n"
                    "trace(plain.callFunction('twice', [21]));\n"
                    "trace(plain.variables.remove('x') + ' ' + plain.variables.get('x'));\n"
                    "trace(plain.variables.keys());"),
              "46\ntrue false\n42\ntrue null\n[fromHost,twice]\n");
    EXPECT_TRUE(h.plain->variables.exists("twice")); // the script wrote the host's table, not a copy
}

TEST(InterpReflect, ScriptsAddModulesAndInstanceTheirClasses) {
    Handed h;
    EXPECT_EQ(
        h.run("ex.addModule('class ReflectPoint { public var x:Int;\\n"
              "  public function new(x:Int) { this.x = x; }\\n"
              "  public function twice() return x * 2; }');\n"
              "var p = ex.instanceExClass('ReflectPoint', [5]);\n"
              "trace(p.twice());\n"
              "trace(ex.execute('var q:ReflectPoint = new ReflectPoint(7); q.x;'));\n"
              "trace(Type.getClassName(Type.getClass(ex)) + ' ' + Type.getClassName(Type.getClass(plain)));"),
        "10\n7\nhscript.InterpEx hscript.Interp\n");
    // The outer interpreter of the run is gone by now, but the class stays known to ex, so the
    // host can make its own instance: twice on 2 gives 4.
    EXPECT_EQ(h.ex->instanceExClass("ReflectPoint", {Value(int32_t(2))}).asObject()->callMethod("twice", {}),
              Value(int32_t(4)));
}

TEST(InterpReflect, ErrorsNameTheProblem) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"ex.instanceExClass('NoSuchReflectClass', []);", "Unknown script class NoSuchReflectClass"},
        {"plain.callFunction('missing', []);", "Unknown function missing"},
        {"ex.addModule('class {', 'broken.hx');", "broken.hx"},
        // A plain interpreter reads no class declarations.
        {"plain.execute('class ReflectNever {}');", "hscript"},
    };
    for (const Case& c : cases) {
        // Fresh interpreters for each case keep a failed module or call from affecting the next
        // one.
        Handed h;
        try {
            h.run(c.source);
            // Reached when the script raises nothing. It records the failure without throwing, so
            // the remaining cases still run.
            ADD_FAILURE() << c.source << ": no error";
        } catch (const std::exception& e) {
            // A substring is enough, since the full message may also carry a place or other
            // details.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.source << ": " << e.what();
        }
    }
}

TEST(InterpReflect, AVariablesTableKeepsItsInterpreterAlive) {
    // The script keeps the variables table but no reference to the interpreter that made it, and
    // set and get must still work. The second line shows that an InterpEx created by a script has
    // Math without any further binding.
    EXPECT_EQ(runTraced("var v = new Interp().variables; v.set('a', 3); trace(v.get('a'));\n"
                        "var e = new InterpEx(); trace(e.variables.exists('Math'));"),
              "3\ntrue\n");
}

} // namespace
