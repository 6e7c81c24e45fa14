// The interpreter as the game drives it: variables, execute, and script functions called from C++.
#include "ScriptRun.h"

#include "script/Parser.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Function.h"

#include <gtest/gtest.h>

namespace {

using rt::Value;

// Drives interpreters directly from C++. A parser turns source into a program, execute runs it
// against the interpreter's variables, and functions the program defines are called later by name
// or through a Value. The tests check what the variable table holds between those steps, who keeps
// objects alive, and what separate interpreters share. Several keep a script function past the end
// of execute, and one keeps it past the end of its interpreter.
TEST(InterpApi, VariablesAndTopLevelFunctions) {
    auto in = rt::make<script::Interp>();
    in->variables.set("speed", Value(2.5));
    in->variables.set("hits", Value(int32_t(3)));
    in->execute(script::Parser().parseString("function update(elapsed) { hits++; return elapsed * speed; }\n"
                                             "showOnlyStrums = true;\nvar local = 1;"));
    EXPECT_TRUE(in->variables.exists("update"));
    EXPECT_TRUE(
        in->variables.get("showOnlyStrums").truthy()); // assignment to an unknown name sets a variable
    EXPECT_FALSE(in->variables.exists("local"));       // var is local to the program
    // 2.0 * 2.5 gives 5.0. The same call runs hits++, which takes hits from 3 to the 4 checked
    // next.
    EXPECT_EQ(in->callFunction("update", {Value(2.0)}).asFloat(), 5.0);
    EXPECT_EQ(in->variables.get("hits").asInt(), 4);
    // Calling an unknown name raises an error instead of returning null.
    EXPECT_THROW(in->callFunction("missing", {}), rt::Error);
    EXPECT_TRUE(in->variables.remove("hits"));
    EXPECT_FALSE(in->variables.exists("hits"));
}

TEST(InterpApi, AWeakVariableReadsNullOnceItsObjectIsGone) {
    auto in = rt::make<script::Interp>();
    auto state = rt::make<rt::Array>();
    in->variables.setWeak("state", state.get());
    EXPECT_EQ(state->refCount(), 1) << "the table does not keep it alive";
    EXPECT_EQ(in->execute(script::Parser().parseString("state")).asObject(), state.get());
    EXPECT_EQ(in->variables.get("state").asObject(), state.get());
    // This releases the last strong reference, so the array is destroyed while its name stays
    // bound in the table.
    state = nullptr;
    EXPECT_TRUE(in->execute(script::Parser().parseString("state == null")).truthy());
    EXPECT_TRUE(in->variables.exists("state"));
    in->execute(script::Parser().parseString("state = 3;")); // a plain value replaces the binding
    EXPECT_EQ(in->variables.get("state").asInt(), 3);
}

TEST(InterpApi, ExecuteReturnsTheLastValue) {
    auto in = rt::make<script::Interp>();
    // The last expression needs no semicolon, and its value, 4 * 10, is the result of execute.
    EXPECT_EQ(in->execute(script::Parser().parseString("var a = 4; a * 10")).asInt(), 40);
}

TEST(InterpApi, ClosuresHandedToNativeCodeKeepTheirCaptures) {
    auto in = rt::make<script::Interp>();
    // Declared outside the native function, which stores the script's closure here by reference so
    // that it can be called after execute has returned.
    Value timer;
    in->variables.set("startTimer", Value(rt::makeFunction("startTimer", [&](const rt::Args& a) {
                          timer = a[0];
                          return Value();
                      })));
    in->execute(
        script::Parser().parseString("var ticks = 0; startTimer(function(t) { ticks += t; return ticks; });"
                                     "function read() return ticks;"));
    ASSERT_TRUE(timer.isFunction());
    EXPECT_EQ(rt::callValue(timer, {Value(int32_t(2))}).asInt(), 2); // called after execute has returned
    EXPECT_EQ(rt::callValue(timer, {Value(int32_t(3))}).asInt(), 5);
    // ticks is a local of the program, so the closure and read share it by capture alone: 0 + 2 =
    // 2, 2 + 3 = 5, and read sees the same 5.
    EXPECT_EQ(in->callFunction("read", {}).asInt(), 5);
}

TEST(InterpApi, InterpretersAreIndependent) {
    script::Parser parser;
    auto program = parser.parseString("count = count + 1;");
    auto a = rt::make<script::Interp>(), b = rt::make<script::Interp>();
    a->variables.set("count", Value(int32_t(0)));
    b->variables.set("count", Value(int32_t(10)));
    a->execute(program); // one program, two interpreters: cached names must not leak between them
    b->execute(program);
    a->execute(program);
    // a ran the program twice from 0 and b once from 10, so a value kept in the shared program
    // would show up in one of these counts.
    EXPECT_EQ(a->variables.get("count").asInt(), 2);
    EXPECT_EQ(b->variables.get("count").asInt(), 11);
}

TEST(InterpApi, PlainInterpHasOnlyWhatTheHostBinds) {
    auto plain = rt::make<script::Interp>();
    EXPECT_THROW(plain->execute(script::Parser().parseString("Math.floor(1.5);")), rt::Error);
    auto ex = rt::make<script::InterpEx>();
    for (const char* name : {"Type", "Math", "Std"})
        EXPECT_TRUE(ex->variables.exists(name)) << name;
    // InterpEx brings Type, Math and Std by itself, while StringTools arrives with bindStd.
    EXPECT_FALSE(ex->variables.exists("StringTools"));
    script::bindStd(*plain);
    EXPECT_EQ(
        plain->execute(script::Parser().parseString("Math.floor(1.5) + StringTools.trim(' x ')")).toString(),
        "1x");
}

TEST(InterpApi, TraceGoesToTheSinkWithOriginAndLine) {
    auto in = rt::make<script::Interp>();
    std::string got;
    in->traceSink = [&](const std::string& origin, int line, const std::string& text) {
        got = origin + ":" + std::to_string(line) + ": " + text;
    };
    in->execute(script::Parser().parseString("\n\ntrace('hi', 2);", "stage.hx"));
    EXPECT_EQ(got, "stage.hx:3: hi,2");
}

TEST(InterpApi, FunctionOutlivingItsInterpreterFailsClearly) {
    // Declared outside the block so that the function value outlives the interpreter, which it
    // must not keep alive.
    Value fn;
    {
        auto in = rt::make<script::Interp>();
        fn = in->execute(script::Parser().parseString("function(x) return x + 1;"));
        EXPECT_EQ(rt::callValue(fn, {Value(int32_t(1))}).asInt(), 2);
    }
    // The call that gave 2 inside the block must now raise an rt::Error.
    EXPECT_THROW(rt::callValue(fn, {Value(int32_t(1))}), rt::Error);
}

} // namespace
