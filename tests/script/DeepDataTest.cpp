// Deep or endless script work ends with an error naming the place, never with a crash or a hang.
#include "ScriptRun.h"

#include "runtime/GameFrame.h"
#include "script/CallDeadline.h"
#include "script/Interp.h"

#include <gtest/gtest.h>

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A non-empty `error` decides the case and `traced` is then ignored. With an empty one the script
// has to finish and trace exactly `traced`.
struct DeepCase {
    const char* name;
    std::string source;
    std::string traced; // when the script ends normally
    std::string error;  // else its error (with the place, where it keeps one)
};

// Long chains of data have to be released without one native stack frame per link, while printing,
// calling and parsing at such depth must end in an error. The last row shows that ordinary chained
// access stays below the parser's limit.
TEST(DeepData, EndsWithAnErrorOrNormally) {
    const DeepCase cases[] = {
        {"linked list going out of scope",
         "function build() { var head = null; for (i in 0...300000) head = {next: head, v: i}; return 1; }\n"
         "trace(build());",
         "1\n", ""},
        {"million nested arrays", "var a = [];\nfor (i in 0...1000000) a = [a];\na = null;\ntrace('freed');",
         "freed\n", ""},
        {"printing 50000 nested arrays", "var a = [];\nfor (i in 0...50000) a = [a];\nStd.string(a);", "",
         "test.hx:3: Cannot print a value nested deeper than 1000 levels"},
        {"tracing a list that holds itself",
         "var a = [];\na.push(a);\ntry trace(a) catch (e:Dynamic) { a.pop(); throw e; }", "",
         "Cannot print a value nested deeper than 1000 levels"}, // rethrown, so without its place
        {"long chain of closures",
         "var f = function() return 0;\n"
         "for (i in 0...200000) { var g = f; f = function() return g() + 1; }\n"
         "f();",
         "", "test.hx:2: Stack overflow"},
        {"long chain of closures dropped",
         "var f = function() return 0;\n"
         "for (i in 0...200000) { var g = f; f = function() return g() + 1; }\n"
         "f = null;\ntrace('dropped');",
         "dropped\n", ""},
        {"field chain", "var a = {a: null};\nvar b = a" + repeated(".a", 20000) + ";", "",
         "test.hx:2: Expression nested too deeply"},
        {"call chain", "function f() return f;\nf" + repeated("()", 20000) + ";", "",
         "test.hx:2: Expression nested too deeply"},
        {"index chain", "var a = [];\na" + repeated("[0]", 20000) + ";", "",
         "test.hx:2: Expression nested too deeply"},
        {"method chain", "var s = 'x';\ns" + repeated(".toString()", 20000) + ";", "",
         "test.hx:2: Expression nested too deeply"},
        {"usual chains still parse", "var a = {b: [{c: function() return [7]}]};\ntrace(a.b[0].c()[0]);",
         "7\n", ""},
    };
    for (const DeepCase& c : cases) {
        // Both are fresh for each case, so a script that throws leaves `traced` empty.
        std::string traced, error;
        try {
            traced = runTraced(c.source);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (c.error.empty()) {
            // Checked before the trace, so an unexpected error shows its own text and not just
            // missing output.
            EXPECT_EQ(error, "") << c.name;
            EXPECT_EQ(traced, c.traced) << c.name;
        } else {
            // A substring match, because a rethrown error arrives without its place and other rows
            // include one.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

// Lowers the script memory limit to 16 << 20 = 16777216 bytes, so the endless loops reach it
// quickly. The limit is static and outlives a test, so TearDown has to restore it.
class Memory : public testing::Test {
  protected:
    void SetUp() override { script::MemoryBudget::setDefaultLimit(size_t(16) << 20); }
    void TearDown() override { script::MemoryBudget::setDefaultLimit(script::MemoryBudget::kDefaultLimit); }
};

// Each source would run for ever without the limit, so a kind of allocation that went uncounted
// would show as a hang or as exhausted memory.
TEST_F(Memory, AllocatingLoopsFailWhereTheyCrossTheLimit) {
    const std::string overLimit = "Script memory limit reached (16 MB)";
    struct Case {
        const char* breakage;
        const char* source;
        const char* place;
    } cases[] = {
        {"an array grown for ever", "var a = [];\nwhile (true) a.push([a.length, a.length]);", "test.hx:2: "},
        {"a string doubled", "var s = 'x';\nwhile (true)\n    s += s;", "test.hx:3: "},
        {"a map filled", "var m = new Map<String, Int>();\nvar i = 0;\nwhile (true) m.set('k' + i, i++);",
         "test.hx:3: "},
        {"records chained", "var r = null;\nwhile (true) r = {next: r, text: 'abcdefgh'};", "test.hx:2: "},
        {"instances kept",
         "class A { public var n = [1, 2, 3]; public function new() {} }\nvar l = [];\n"
         "while (true) l.push(new A());",
         "test.hx:"},
        // Catching the error does not let the script go on taking more.
        {"caught and retried",
         "var a = [];\nwhile (true) try { while (true) a.push('abcdefgh' + a.length); } "
         "catch (e:Dynamic) {}",
         "test.hx:2: "},
    };
    for (const auto& c : cases) {
        std::string error = errorOf(c.source);
        // rfind with position 0 tests for a prefix: it returns 0 when the message begins with the
        // place. The row that builds instances leaves the line number open, since both the
        // constructor and the loop allocate.
        EXPECT_EQ(error.rfind(c.place, 0), 0u) << c.breakage << ": " << error;
        EXPECT_NE(error.find(overLimit), std::string::npos) << c.breakage << ": " << error;
    }
    // What a call frees is given back: many calls that each make and drop data stay under it.
    rt::Ref<script::InterpEx> in;
    runTraced("function churn() { var a = []; for (i in 0...20000) a.push('item' + i); return a.length; }",
              &in);
    // Every call builds 20000 strings and drops them on return. If freed memory stayed charged,
    // the total over 50 calls would run into the limit. ASSERT stops at the first failing call
    // instead of repeating the failure.
    for (int call = 0; call < 50; ++call)
        ASSERT_EQ(in->callFunction("churn", {}).asInt(), 20000) << "call " << call;
}

// The numbers 0 to 9999 add up to 10000 * 9999 / 2 = 49995000, taken from an interval that is
// 8000000 wide.
TEST_F(Memory, AWideIntervalHoldsNoMemory) {
    // Eight million integers held at once would cross the 16 MB limit at the loop's next check;
    // counted as taken they cost nothing.
    EXPECT_EQ(runTraced("var it = 0...8000000;\nvar sum = 0;\nfor (k in 0...10000) sum += it.next();\n"
                        "trace(sum);"),
              "49995000\n");
    // An interval whose end lies below its start is empty, not negative in length.
    EXPECT_EQ(runTraced("var it = 5...2;\ntrace(it.hasNext());"), "false\n");
}

TEST_F(Memory, WhatTheHostAllocatesForAScriptIsNotCounted) {
    // A host function that holds 8 MB for the script each time, as an image load would.
    std::vector<std::string> held;
    // Set up by hand instead of through runTraced, because loadImage must be among the variables
    // before the script runs. `held` is declared earlier and so outlives the interpreter, whose
    // function refers to it.
    auto in = rt::make<script::InterpEx>();
    script::bindStd(*in);
    in->variables.set("loadImage", rt::Value(rt::makeFunction("loadImage", [&held](const rt::Args&) {
                          // Allocates 8 << 20 = 8388608 bytes on the C++ side; four calls come to
                          // 32 MB, twice the script's limit.
                          held.emplace_back(size_t(8) << 20, 'p');
                          return rt::Value(int32_t(held.size()));
                      })));
    in->execute(script::ParserEx().parseString("var n = 0;\nfor (i in 0...4) n = loadImage();", "test.hx"));
    EXPECT_EQ(held.size(), 4u) << "32 MB held by the host, past the script's 16";
}

// A limit of 200 ms keeps the endless scripts short. It is static, so TearDown puts the default
// back for the tests that follow.
class WallTime : public testing::Test {
  protected:
    void SetUp() override { script::CallDeadline::setLimit(std::chrono::milliseconds(200)); }
    void TearDown() override { script::CallDeadline::setLimit(script::CallDeadline::kDefaultLimit); }
};

// The rows differ in where the time goes: an empty body, a counted loop, an array that grows while
// it is walked, a catch that swallows the error, and a callback entered from native sort.
TEST_F(WallTime, EndlessScriptsFailWithTheirPlace) {
    const std::string overTime = "Script call ran longer than 0.2 s";
    struct Case {
        const char* source;
        const char* place;
    } cases[] = {
        {"var x = 0;\nwhile (true) x++;", "test.hx:2: "},
        {"do {} while (true);", "test.hx:1: "},
        {"var n = 0;\nfor (i in 0...2147483647) n += i;", "test.hx:2: "},
        {"var a = [1];\nfor (x in a) a.push(x);", "test.hx:2: "},
        // Catching the error does not keep the script going.
        {"while (true) {\n    try { while (true) {} } catch (e:Dynamic) {}\n}", "test.hx:"},
        // Calls count too: a function called again and again from a native sort.
        {"function spin(a, b) { while (true) {} return 0; }\nvar a = [3, 1, 2];\na.sort(spin);",
         "test.hx:1: "},
    };
    // The streamed errorOf runs the script again, but googletest evaluates it only when the
    // comparison fails.
    for (auto& c : cases)
        EXPECT_EQ(errorOf(c.source).rfind(std::string(c.place), 0), 0u)
            << c.source << ": " << errorOf(c.source);
    EXPECT_NE(errorOf("while (true) {}").find(overTime), std::string::npos);
}

TEST_F(WallTime, EachCallFromTheHostHasItsOwnBudget) {
    rt::Ref<script::InterpEx> in;
    runTraced("var calls = 0;\nfunction tick() { var i = 0; while (i < 1000) i++; return ++calls; }", &in);
    auto start = std::chrono::steady_clock::now();
    // Many short callbacks add up past the limit without any of them running over it.
    int calls = 0;
    // Runs for 400 ms, twice the limit for one call, so a budget that added up over calls would
    // throw here.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400))
        calls = in->callFunction("tick", {}).asInt();
    EXPECT_GT(calls, 1);
    EXPECT_THROW(runTraced("while (true) {}"), std::exception);
    // The count goes on from the last successful tick, after another interpreter's call has run
    // out of time.
    EXPECT_EQ(in->callFunction("tick", {}).asInt(), calls + 1); // an expired call leaves no trace
}

TEST_F(WallTime, TheCallsOfOneFrameShareABound) {
    rt::Ref<script::InterpEx> in;
    runTraced("var calls = 0;\nfunction tick() { var i = 0; while (i < 1000) i++; return ++calls; }", &in);
    // Below the 200 ms allowed for a single call, so it is the shared frame bound that ends the
    // series of short ticks.
    script::CallDeadline::setFrameLimit(std::chrono::milliseconds(100));
    // Short calls until the frame's scripts have run past its bound; the error names the place.
    auto callsUntilTheFrameIsOver = [&] {
        // The frame lasts as long as this object. Returning from the lambda destroys it, so the
        // second use below starts a new frame.
        rt::GameFrame::Step frame;
        auto start = std::chrono::steady_clock::now();
        // Gives up after 2 s, so a bound that never fires ends as `no error` and a failed
        // comparison, not as a hang.
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
            try {
                in->callFunction("tick", {});
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
        }
        return std::string("no error");
    };
    std::string first = callsUntilTheFrameIsOver();
    EXPECT_EQ(first.rfind("test.hx:2: Scripts ran longer than 0.1 s in one frame", 0), 0u) << first;
    EXPECT_EQ(callsUntilTheFrameIsOver().rfind("test.hx:2: Scripts ran longer than 0.1 s in one frame", 0),
              0u)
        << "the next frame has a bound of its own";
    int before = in->callFunction("tick", {}).asInt();
    auto start = std::chrono::steady_clock::now();
    // 150 ms of ticks exceeds the 100 ms frame bound, but no Step is alive here. An error from any
    // of these calls would leave the test body and fail it.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(150))
        in->callFunction("tick", {});
    EXPECT_GT(in->callFunction("tick", {}).asInt(), before) << "between frames only each call is bounded";
    // The fixture's TearDown resets only the limit per call, so the frame limit is restored here.
    script::CallDeadline::setFrameLimit(script::CallDeadline::kDefaultFrameLimit);
}

TEST_F(WallTime, ADriverIsUnboundedWhileEachFrameItStepsIsBounded) {
    rt::Ref<script::InterpEx> in;
    runTraced("function count(k) { var i = 0; while (i < k) i++; return i; }", &in);
    // With a limit of zero, success or failure depends only on whether a bound applies, not on the
    // speed of the machine. The loop of 100000 steps gives the check a chance to run.
    script::CallDeadline::setLimit(std::chrono::milliseconds(0)); // every checked call is over
    auto count = [&] { return in->callFunction("count", {rt::Value(100000)}).asInt(); };
    EXPECT_THROW(count(), std::exception);
    // Lifts the bound from here to the end of the test, so the same count that just threw now
    // completes.
    script::CallDeadline::Unbounded driver;
    EXPECT_EQ(count(), 100000);
    {
        // Puts a bound back for this inner scope even though the driver around it has none.
        script::CallDeadline::HostFrame frame;
        EXPECT_THROW(count(), std::exception);
    }
    EXPECT_EQ(count(), 100000); // the frame's expiry does not outlive it
}

} // namespace
