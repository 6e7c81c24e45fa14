// Errors name the script, the line and the expression; hostile scripts fail cleanly.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

// Runs scripts that must fail and checks the error text that comes out, mostly through errorOf,
// which gives the exception's message or an empty string when nothing was raised. A table of small
// programs drives one parameterized test that compares whole messages. The later tests feed in
// runaway recursion, deep nesting and unregistered class names and look for a telling part of the
// message. The last two check what a script's own catch clause receives and that a failed call
// lets go of its arguments.
struct Case {
    const char* name;
    const char* source;
    const char* message;
};

const Case kCases[] = {
    {"field_of_null", "var a = {b: null};\nvar c = a.b.x;", "test.hx:2: Cannot read field x of null (a.b)"},
    {"call_of_null", "var f = null;\n\nf(1);", "test.hx:3: Cannot call null (f)"},
    {"method_of_null", "var s = null;\ns.charAt(0);", "test.hx:2: Cannot call charAt of null (s)"},
    {"set_field_of_null", "var p = null;\np.x = 1;", "test.hx:2: Cannot set field x of null (p)"},
    {"unknown_variable", "trace(nope);", "test.hx:1: Unknown variable nope"},
    {"bad_operands", "var x = [1] - 2;", "test.hx:1: Cannot apply - to Array and Int"},
    {"unknown_class", "new Nowhere();", "test.hx:1: Unknown class Nowhere"},
    {"uncaught_throw", "throw 'custom';", "test.hx:1: custom"},
    {"parse_error", "var x = ;", "test.hx:1: Unexpected token, found ';'"},
    {"missing_semicolon", "var x = 1\nvar y = 2;", "test.hx:2: Expected ;, found 'var'"},
    {"unterminated_string", "var s = 'abc", "test.hx:1: Unterminated string"},
    {"unsupported_case_pattern", "var x = [1];\nswitch (x) {\n  case [1]: trace(1);\n}",
     "test.hx:3: Unsupported case pattern (a value, `_`, a name or `var name`, each with an optional guard), "
     "found '['"},
    {"native_error_located", "var a = [];\na.sort(5);", "test.hx:2: Array.sort needs a comparison function"},
};

class Errors : public testing::TestWithParam<Case> {};

TEST_P(Errors, Message) {
    EXPECT_EQ(errorOf(GetParam().source), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Script, Errors, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(ScriptSafety, DeepRecursionIsAnErrorNotACrash) {
    std::string message = errorOf("function f(n) return f(n + 1);\nf(0);");
    // Finding the text at index 0 makes this a prefix check, so the call limit that follows "more
    // than " is left out of the comparison.
    EXPECT_EQ(message.rfind("test.hx:1: Stack overflow: more than ", 0), 0u) << message;
    // Deep expressions in every frame use the stack faster than the call count alone shows.
    std::string deep = "function g(n) return n <= 0 ? 0 : (((((((((((((((g(n - 1)))))))))))))))) + 1;\n";
    message = errorOf(deep + "g(100000);");
    EXPECT_NE(message.find("Stack overflow"), std::string::npos) << message;
    // g(0) is 0 and each level adds 1, so g(300) traces 300.
    EXPECT_EQ(runTraced(deep + "trace(g(300));"), "300\n"); // legitimate recursion still works
}

TEST(ScriptSafety, DeepNestingIsAParseError) {
    // The brackets are never closed, so the depth error must come before the parser can complain
    // about a missing one.
    std::string deep(5000, '(');
    EXPECT_NE(errorOf("var x = " + deep + "1;").find("nested too deeply"), std::string::npos);
    // A flat sum has no brackets, yet 20000 additions must be refused as nesting too.
    std::string chain = "var y = 1";
    for (int i = 0; i < 20000; ++i)
        chain += " + 1";
    EXPECT_NE(errorOf(chain + ";").find("nested too deeply"), std::string::npos);
    std::string blocks;
    for (int i = 0; i < 3000; ++i)
        blocks += "{";
    EXPECT_NE(errorOf(blocks).find("nested too deeply"), std::string::npos);
}

TEST(ScriptSafety, OnlyRegisteredClassesAreReachable) {
    for (const char* name : {"Sys", "sys.io.File", "sys.FileSystem", "Sys.command", "haxe.Http"})
        EXPECT_NE(errorOf(std::string("new ") + name + "();").find("Unknown class"), std::string::npos)
            << name;
    // Without new, the name is looked up as a variable, so the message differs from the class
    // cases above.
    EXPECT_NE(errorOf("Sys.getEnv('HOME');").find("Unknown variable Sys"), std::string::npos);
}

} // namespace

TEST(ScriptErrors, CatchGetsANativeErrorAsRaisedAndOnlyTheReportNamesThePlace) {
    struct Case {
        const char* source;
        const char* caught;
    } cases[] = {
        {"try { [].sort(5); } catch (e:Dynamic) { trace(e); }", "Array.sort needs a comparison function\n"},
        {"try { throw 'mine'; } catch (e:Dynamic) { trace(e); }", "mine\n"},
        // An interpreter error of the script's own code still names its place.
        {"try { var p = null; p.x = 1; } catch (e:Dynamic) { trace(e); }",
         "test.hx:1: Cannot set field x of null (p)\n"},
    };
    for (auto& c : cases)
        EXPECT_EQ(runTraced(c.source), c.caught) << c.source;
    EXPECT_EQ(errorOf("function f() [].sort(5);\n\nf();"),
              "test.hx:1: Array.sort needs a comparison function");
}

TEST(ScriptErrors, ArgumentsBuiltBeforeOneThatFailsAreReleased) {
    // The values already evaluated for a call whose later argument raises must not stay referenced.
    struct Token : rt::Object {};
    // In each form held is evaluated first and then nope raises an unknown variable error, which
    // leaves one finished argument behind.
    for (const char* call :
         {"Std.string(held, nope)", "trace(held, nope)", "Math.max(held, nope)", "f(held, nope)"}) {
        auto in = rt::make<script::InterpEx>();
        script::bindStd(*in);
        rt::Weak<Token> token;
        {
            auto held = rt::make<Token>();
            // The weak reference watches the token without keeping it alive. Once the block ends,
            // the variable table should hold the one strong reference.
            token.reset(held.get());
            in->variables.set("held", rt::Value(held));
        }
        std::string source = std::string("function f(a, b) {}\ntry { ") + call + "; } catch (e:Dynamic) {}";
        in->execute(script::ParserEx().parseString(source, "test.hx"));
        // This drops the table's reference, so a token that is still alive afterwards must be held
        // by the abandoned call.
        in->variables.clearValues();
        EXPECT_EQ(token.get(), nullptr) << call;
    }
}
