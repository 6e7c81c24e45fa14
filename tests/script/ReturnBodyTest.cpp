// A body that is one `return e` runs e directly; a return inside e must still end the call with its
// value and must not reach the caller.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

TEST(ReturnBody, ReturnsInsideTheReturnedExpression) {
    struct Case {
        const char* source;
        const char* traced;
    } cases[] = {
        {"function f(x) return switch (x) { case 1: return 'a'; default: 'b'; }\n"
         "for (i in 0...3) trace(f(i)); trace('after');",
         "b\na\nb\nafter\n"},
        {"function f(x) { return switch (x) { case 1: return 'a'; default: 'b'; }; }\n"
         "var r = f(1); trace(r + f(2));",
         "ab\n"},
        {"function g(c) return { if (c) return 1; 2; }\n"
         "for (c in [true, false, true]) trace(g(c));",
         "1\n2\n1\n"},
        {"var g = function(c) return { if (c) return 1; 2; }; trace(g(true) * 10 + g(false));", "12\n"},
        {"function fib(n) return { if (n < 2) return n; fib(n - 1) + fib(n - 2); }\ntrace(fib(15));",
         "610\n"},
        {"function fact(n) return n <= 1 ? 1 : n * fact(n - 1);\ntrace(fact(10));", "3628800\n"},
        {"function depth(n) return switch (n) { case 0: return 0; default: 1 + depth(n - 1); }\n"
         "trace(depth(50));",
         "50\n"},
        {"class ReturnBodyCounter { public function new() {}\n"
         "  public function count(n) return { if (n == 0) return 'done'; count(n - 1); } }\n"
         "trace(new ReturnBodyCounter().count(4));",
         "done\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runTraced(c.source), c.traced) << c.source;
}

} // namespace
