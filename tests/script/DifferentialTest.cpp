// The same snippets run in our interpreter and in the Haxe compiler's own interpreter (`haxe --interp`),
// batched into one Haxe program so the compiler starts once. Floats compare by value, since Haxe writes
// the shortest round-trip text and we write 15 significant digits.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace {

// Function bodies valid in both; each returns the value to compare.
const char* const kSnippets[] = {
    "return 7 / 2 + 10 % 4 * 3 - (2 << 3);",
    "return [2147483647 + 1, -2147483648 - 1, 65536 * 65536, 123456789 * 987];",
    "return [-7 % 3, 7 % -3, -7 >> 1, -7 >>> 28, ~0, 5 ^ 3, 6 & 3 | 8];",
    "return [1 | 2 == 3, (5 & 3) == 1, 2 + 3 * 4 % 5];",
    "return 'n=' + 3 + 1.5 + true + null;",
    "return 3 + 4 + 'x' + 3 + 4;",
    "return [0.1 + 0.2, 1 / 3, 1e10 * 1e10, 2.5 * 4, -0.5 * 3];",
    "var s = 'Hello, World'; return [s.length, s.indexOf('o'), s.lastIndexOf('o'), s.charAt(4), "
    "s.charCodeAt(1)];",
    "var s = 'abcdef'; return [s.substr(1, 3), s.substr(-2), s.substring(4, 1), s.substr(2), s.substring(-3, "
    "2)];",
    "return 'a,b,,c'.split(',').concat(''.split(',')).concat('abc'.split(''));",
    "return ['MiXeD'.toUpperCase(), 'MiXeD'.toLowerCase(), 'x'.indexOf('y'), 'aaa'.indexOf('a', 1)];",
    "var a = [5, 3, 9, 1]; a.sort(function(x, y) return x - y); a.reverse(); a.push(0); return a;",
    "var a = [1, 2, 3, 4, 5]; var r = a.splice(1, 2); return [a, r, a.slice(1), a.slice(-2), [for (x in a) x "
    "* 2]];",
    "var a = [1, 2, 3]; a.insert(1, 9); a.unshift(0); var p = a.pop(); var s = a.shift(); "
    "return [a.join('-'), p, s, a.indexOf(9), a.remove(9), a.remove(42), a.length];",
    "var a = [3, 1, 2]; return [a.filter(function(x) return x > 1), a.map(function(x) return x * x), "
    "a.contains(2)];",
    "var m = new Map<String, Int>(); m.set('a', 1); m['b'] = 2; m.remove('a'); "
    "return [m.exists('a'), m.get('b'), m.get('zz'), [for (k in m.keys()) k]];",
    "var m = [1 => 'one', 2 => 'two']; var out = []; for (k => v in m) out.push(k + ':' + v); return out;",
    "var fs = []; for (i in 0...3) fs.push(function() return i * i); return [for (f in fs) f()];",
    "var n = 0; var add = function(k) { n += k; return n; }; add(2); add(5); return n;",
    "var total = 0; var i = 0; while (i < 10) { i++; if (i % 3 == 0) continue; if (i > 8) break; total += i; "
    "} return total;",
    "var out = []; for (x in [1, 5, 12, 40]) out.push(switch (x) { case 1: 'one'; case 5 | 6: 'five'; "
    "case v if (v > 20): 'big'; default: 'other'; }); return out;",
    "var out = []; for (x in [1, 5, 0]) out.push(switch (x) { case var v if (v > 2): 'big ' + v; "
    "case 1 | 2: 'small'; case v: 'other ' + v; }); return out;",
    "var y = 3; var out = []; switch (y) { case var w: out.push('cap ' + w); } "
    "switch (y) { case 3 if (false): out.push('no'); case 3: out.push('three'); default: out.push('def'); } "
    "switch (y) { case _ if (y == 3): out.push('guard'); default: out.push('no'); } return out;",
    "var a:Array<Dynamic> = [Type.typeof('s'), Type.typeof([1]), Type.typeof(1.5), Type.typeof(null), "
    "Type.typeof(new haxe.ds.StringMap()), Type.getClass('s'), String]; return a;",
    "try { throw 'oops'; } catch (e:String) { return 'caught ' + e; } return 'none';",
    "var x = 10; x += 5; x -= 3; x *= 2; x <<= 1; x >>= 2; x |= 1; x &= 13; x ^= 4; return x;",
    "var i = 5; var a = i++ + ++i; var b = i-- - --i; return [a, b, i];",
    "return [Std.parseInt('42'), Std.parseInt('  -17px'), Std.parseInt('0x1F'), Std.parseInt('x'), "
    "Std.parseFloat('3.25e2abc'), Std.int(-3.9), Std.int(3.9)];",
    "return [Math.floor(-2.5), Math.ceil(2.1), Math.round(2.5), Math.round(-2.5), Math.abs(-3), "
    "Math.sqrt(16), "
    "Math.pow(2, 10), Math.max(1, 2), Math.min(-1, 4)];",
    "return [Math.isNaN(Math.NaN), Math.isFinite(1 / 0), Math.isNaN(Math.max(1, Math.NaN)), "
    "Math.POSITIVE_INFINITY > 1e308];",
    "return [StringTools.trim('  x y  '), StringTools.lpad('5', '0', 3), StringTools.rpad('ab', '.', 5), "
    "StringTools.replace('a-b-c', '-', '+'), StringTools.startsWith('hello', 'he'), "
    "StringTools.endsWith('hello', 'lo'), "
    "StringTools.hex(255, 4), StringTools.contains('abc', 'bc')];",
    "return [StringTools.urlEncode('a b&c/d'), StringTools.urlDecode('a%20b+c'), StringTools.htmlEscape('<a "
    "href=\"x\">&', true)];",
    "var r = ~/([a-z]+)(\\d+)/; var ok = r.match('xx abc123 yy'); "
    "return [ok, r.matched(0), r.matched(1), r.matched(2), r.matchedLeft(), r.matchedRight(), "
    "r.matchedPos().pos];",
    "return [~/a/g.replace('banana', 'o'), ~/a/.replace('banana', 'o'), ~/(\\w)(\\d)/g.replace('a1 b2', "
    "'$2$1'), "
    "~/\\s*,\\s*/g.split('a , b,c'), new EReg('^x', 'i').match('Xy')];",
    "return ~/\\d+/g.map('a1b22c333', function(r) return '[' + r.matched(0).length + ']');",
    "var o = {a: 1, b: 'two'}; o.a += 10; return [o.a, o.b, Reflect.field(o, 'a'), Reflect.hasField(o, "
    "'c')];",
    "var parts = []; var n = 1; do { parts.push(n); n *= 3; } while (n < 100); return parts;",
    "function fib(n:Int):Int return n < 2 ? n : fib(n - 1) + fib(n - 2); return fib(15);",
    "var s = ''; for (i in 0...5) { if (i == 3) break; s += i; } return s + [for (j in 3...6) j].join('');",
    "var x:Null<Int> = null; var y = x == null ? 7 : x; return [y, x == null, 'a' < 'b', 'b' < 'a', 2 > "
    "1.5];",
    "var a = [for (i in 0...4) for (j in 0...i) i * 10 + j]; return a;",
    "var arr = [[1, 2], [3]]; arr[1].push(4); arr[0][0] = 9; return arr;",
    "var name = 'w'; var k = 3; return 'v=$name ${k * 2} $$k';",
    "var s = 'x'; s += 1; s += 2.5; return s;",
    "var x = 1; var y = x + (x = 5); var a = [1, 2]; var i = 0; a[i++] += 10; return [y, x, a[0], i];",
};

// Rewrites each float in the text to 12 significant digits, so that two spellings of one value
// compare equal: 0.30000000000000004 and 0.3 both become 0.3. Integers and other text pass through
// unchanged.
std::string normalise(const std::string& text) {
    // Needs a decimal point or an exponent to match, so plain integers are still compared digit by
    // digit. Static, because building a regex is costly and this runs twice per snippet.
    static const std::regex floatText(R"(-?\d+\.\d+(e[+-]?\d+)?|-?\d+e[+-]?\d+)");
    std::string out;
    auto begin = std::sregex_iterator(text.begin(), text.end(), floatText);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        // Copies the text between the previous match and this one; `last` is the end of the
        // previous match.
        out += text.substr(last, size_t(it->position()) - last);
        char buf[40];
        // Twelve digits lie below the 15 our text keeps, so rounding in the last printed place
        // cannot cause a difference: 0.333333333333333 and 0.3333333333333333 both give
        // 0.333333333333.
        std::snprintf(buf, sizeof buf, "%.12g", std::strtod(it->str().c_str(), nullptr));
        out += buf;
        last = size_t(it->position() + it->length());
    }
    // Adds what follows the last float, which is the whole text when there was none.
    return out + text.substr(last);
}

// Writes the snippets as one Haxe class, runs it and cuts the output back into one string per
// snippet, in the order of kSnippets. After a failed run the list is short or empty, which the
// caller has to check.
std::vector<std::string> runHaxe(const std::string& dir) {
    std::string program = "class Main {\n";
    // The index in the name c0, c1 and so on ties a function to its snippet. Dynamic as the return
    // type lets one snippet give an array and the next a string.
    for (size_t i = 0; i < std::size(kSnippets); ++i)
        program += "  static function c" + std::to_string(i) + "():Dynamic { " + kSnippets[i] + " }\n";
    program += "  static function main() {\n";
    // A marker line goes out before each result, so a result that itself spans several lines can
    // still be separated.
    for (size_t i = 0; i < std::size(kSnippets); ++i)
        program += "    Sys.println('@@'); Sys.println(Std.string(c" + std::to_string(i) + "()));\n";
    program += "  }\n}\n";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before haxe reads it.
    std::ofstream(dir + "/Main.hx") << program;
    // Sends stderr into the same pipe, so that compile errors end up in the failure message below.
    std::string cmd = "cd '" + dir + "' && haxe --main Main --interp 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    // fread returns 0 at the end of the output, which ends the loop; a shorter read appends just
    // the bytes it got.
    while (size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    pclose(p);
    std::vector<std::string> results;
    size_t at = out.find("@@\n");
    // ADD_FAILURE lets the function go on, since googletest's fatal assertions need a void
    // function. Without a marker the loop below is skipped and an empty list is returned.
    if (at == std::string::npos) ADD_FAILURE() << "haxe failed:\n" << out;
    while (at != std::string::npos) {
        size_t nextAt = out.find("@@\n", at + 3);
        // The marker with its newline is 3 characters long, so the result starts at `at + 3` and
        // runs to the next marker, or to the end of the output for the last one.
        std::string r = out.substr(at + 3, (nextAt == std::string::npos ? out.size() : nextAt) - at - 3);
        // Removes the one newline println added; a newline that belongs to the result stays.
        if (!r.empty() && r.back() == '\n') r.pop_back();
        results.push_back(r);
        at = nextAt;
    }
    return results;
}

TEST(Differential, SnippetsAgreeWithHaxeInterp) {
    // The shell's `command -v` fails when no haxe is on the path, and the test is then skipped,
    // not failed.
    if (std::system("command -v haxe > /dev/null 2>&1") != 0) GTEST_SKIP() << "haxe is not installed";
    std::string dir = testing::TempDir() + "haxe-diff";
    // With -p a directory left from an earlier run is no error, and its Main.hx is overwritten.
    std::system(("mkdir -p '" + dir + "'").c_str());
    std::vector<std::string> expected = runHaxe(dir);
    // Fatal on purpose: a Haxe program that stops early yields fewer results, and expected[i]
    // below would then read past the end.
    ASSERT_EQ(expected.size(), std::size(kSnippets));

    std::string program;
    // The same names as on the Haxe side, but without a return type. Executing the program only
    // declares the functions; they are called one by one below.
    for (size_t i = 0; i < std::size(kSnippets); ++i)
        program += "function c" + std::to_string(i) + "() { " + kSnippets[i] + " }\n";
    rt::Ref<script::InterpEx> in;
    runTraced(program, &in);
    for (size_t i = 0; i < std::size(kSnippets); ++i) {
        std::string ours;
        // Caught per snippet, so one that throws is reported as a mismatch with its error text and
        // the rest still run.
        try {
            ours = in->callFunction("c" + std::to_string(i), {}).toString();
        } catch (const std::exception& e) {
            ours = std::string("error: ") + e.what();
        }
        // Both sides are normalised, since either may carry more digits than the comparison keeps.
        EXPECT_EQ(normalise(ours), normalise(expected[i])) << "snippet " << i << ": " << kSnippets[i];
    }
}

} // namespace
