// The language as scripts use it: each case is a program and what it traces.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

// Runs small programs through runTraced and compares everything they trace with the expected text.
// Each table entry becomes its own named test, covering operators, loops, switches, closures,
// parameters, literals and error handling. A program that raises an uncaught error throws out of
// runTraced, so its test fails without reaching the comparison. To add a case, add an entry to the
// table; the test body stays as it is.
struct Case {
    const char* name;
    const char* source;
    // The arguments of one trace are joined by commas and each call ends with a newline, so "6,9"
    // is one call with two arguments and "b\na\n" would be two calls.
    const char* traced;
};

// Several results depend on rules that differ from C++. In precedence, % binds tighter than *, so
// 2 * 3 % 4 is 2 * 3 = 6, and | and & bind tighter than ==, so 1 | 2 == 3 compares 3 with 3. Int
// division gives a float, 7 / 2 = 3.5, while int addition wraps at 32 bits. An explicit null takes
// a parameter's default, so f(1, 2, null) ends in 3. Each loop pass has its own variables, so the
// stored closures give 0 + 0, 1 + 2 and 2 + 4.
const Case kCases[] = {
    {"precedence", "trace(1 + 2 * 3 - 4 % 3, (1 + 2) * 3, 2 * 3 % 4, 1 | 2 == 3, 5 & 3 == 1);",
     "6,9,6,true,true\n"},
    {"int_and_float", "trace(7 / 2, 7 % 3, -7 % 3, 2147483647 + 1, 3 * 1.5, 0x7fffffff * 2, 1e3);",
     "3.5,1,-1,-2147483648,4.5,-2,1000\n"},
    {"bits", "trace(1 << 31, -8 >> 1, -8 >>> 28, ~5, 6 ^ 3, 0xFF & 0x0F);", "-2147483648,-4,15,-6,5,15\n"},
    {"string_concat", "var n = 3; trace('x' + n + 1.5 + null + true, n + 1 + 'a');", "x31.5nulltrue,4a\n"},
    {"interpolation", "var a = 2; var name = 'b'; trace('$name=${a * 2} $$a');", "b=4 $a\n"},
    {"compound_assign",
     "var x = 5; x += 2; x *= 3; x -= 1; x <<= 1; x %= 7; var y = null; y ?"
     "?= 4; trace(x, y);",
     "5,4\n"},
    {"increments", "var i = 0; var a = i++; var b = ++i; var c = i--; trace(a, b, c, i);", "0,2,2,1\n"},
    {"logic_short_circuit",
     "var n = 0; function f() { n++; return true; } trace(false && f(), true || f(), n, null ?? 'd');",
     "false,true,0,d\n"},
    {"ternary_nested", "var x = 5; trace(x > 3 ? x > 4 ? 'big' : 'mid' : 'small');", "big\n"},
    {"if_else_semicolon", "var x = 1; if (x == 2) trace('a'); else trace('b');", "b\n"},
    {"while_do_break_continue",
     "var i = 0; var s = ''; while (true) { i++; if (i % 2 == 0) continue; if (i > 7) break; s += i; } "
     "do { s += '!'; } while (false); trace(s);",
     "1357!\n"},
    {"for_range_and_arrays",
     "var s = 0; for (i in 2...5) s += i; var t = ''; for (x in ['a', 'b']) t += x; trace(s, t);", "9,ab\n"},
    {"for_key_value",
     "var m = [1 => 'x', 2 => 'y']; var out = []; for (k => v in m) out.push(k + v); "
     "for (i => v in ['p', 'q']) out.push(i + v); trace(out.join(' '));",
     "1x 2y 0p 1q\n"},
    {"for_iterator_object",
     "var it = {i: 0, hasNext: function() return false, next: function() return 1}; var n = 0; "
     "var c = {count: 3}; for (x in 0...c.count) n++; for (y in it) n += 100; trace(n);",
     "3\n"},
    {"comprehension",
     "trace([for (i in 0...5) if (i % 2 == 0) i * i], [for (x in [1, 2]) for (y in [10, 20]) x + y]);",
     "[0,4,16],[11,21,12,22]\n"},
    {"switch_values",
     "function f(x) { return switch (x) { case 1, 2: 'low'; case 'a' | 'b': 'letter'; "
     "case n if (n > 10): 'big ' + n; default: 'other'; } } trace(f(2), f('b'), f(11), f(5));",
     "low,letter,big 11,other\n"},
    {"closures_capture_by_reference",
     "var n = 1; var get = () -> n; n = 5; var add = function(k) { n += k; }; add(2); trace(get(), n);",
     "7,7\n"},
    {"closures_per_iteration",
     "var fs = []; for (i in 0...3) { var j = i * 2; fs.push(() -> i + j); } "
     "trace([for (f in fs) f()]);",
     "[0,3,6]\n"},
    {"nested_closure_counter",
     "function counter() { var c = 0; return () -> { c++; return c; }; } "
     "var a = counter(); var b = counter(); a(); a(); trace(a(), b());",
     "3,1\n"},
    {"recursive_local_function",
     "function outer() { function fact(n) return n <= 1 ? 1 : n * fact(n - 1); "
     "return fact(5); } trace(outer());",
     "120\n"},
    {"default_and_optional_params",
     "function f(a, ?b, c = 3) { return a + ',' + b + ',' + c; } trace(f(1), f(1, 2, null));",
     "1,null,3,1,2,3\n"},
    {"type_annotations_ignored",
     "var x:Map<String, Array<Int>> = new Map(); var f = function(a:Int, b:Float):Float "
     "return a + b; x.set('k', [1]); trace(f(1, 2.5), x.get('k')[0]);",
     "3.5,1\n"},
    {"objects_and_missing_fields",
     "var o = {a: 1, 'b c': 2}; o.d = 4; trace(o.a, o.x, o.d, Reflect.field(o, 'b c'));", "1,null,4,2\n"},
    {"try_catch_typed",
     "function f(v) { try { throw v; } catch (s:String) { return 'str ' + s; } "
     "catch (i:Int) { return 'int ' + i; } catch (e) { return 'any ' + e; } } "
     "trace(f('x'), f(3), f([1]));",
     "str x,int 3,any [1]\n"},
    {"error_caught_as_message",
     "try { var o = null; o.x; } catch (e:String) { trace(e.indexOf('null') >= 0); }", "true\n"},
    {"cast_and_untyped", "var x:Dynamic = 5; trace(cast(x, Int) + 1, cast x, untyped x);", "6,5,5\n"},
    {"top_level_value_and_return",
     "var calls = 0; function g() { calls++; if (calls > 0) return 'early'; return 'late'; } "
     "trace(g());",
     "early\n"},
    {"metadata_and_final", "@:keep final k = 3; @meta(1, 2) var v = k; trace(v);", "3\n"},
    {"map_literal_kinds",
     "var a = ['x' => 1]; var b = [1 => 'x']; a['y'] = 2; trace(a.exists('y'), b[1], a.get('z'));",
     "true,x,null\n"},
    {"int_keys_and_float_equality", "trace(1 == 1.0, 0.1 + 0.2 == 0.3, 'a' < 'b', null == null);",
     "true,false,true,true\n"},
};

// The fixture holds no state. runTraced makes a new interpreter for each program, which lets the
// cases reuse names such as f, x and n.
class Language : public testing::TestWithParam<Case> {};

TEST_P(Language, Traces) {
    const Case& c = GetParam();
    // The source is added to the failure output, since the case name alone does not show which
    // program went wrong.
    EXPECT_EQ(runTraced(c.source), c.traced) << c.source;
}

INSTANTIATE_TEST_SUITE_P(Script, Language, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest builds the test's name from this, so case names must be
                             // unique and use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

} // namespace
