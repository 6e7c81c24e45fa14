// Library behaviour the differential test cannot reach: reflection, types and enums from the registry.
#include "ScriptRun.h"

#include "runtime/EnumInfo.h"

#include <gtest/gtest.h>

namespace {

// Checks the parts of the library that work on types, fields, enums and dates by running table
// programs through runTraced. The enum they use is defined from C++ here, and the test body makes
// sure that has happened before a script names it. Classes come from the programs themselves,
// which declare them and then look them up by name.
const rt::EnumInfo& scheme() {
    // The static local runs defineEnum on the first call only, though each case calls this
    // function. The numbers are parameter counts: Duo takes none and Solo takes one.
    static const rt::EnumInfo& e = rt::defineEnum("TestScheme", "test.TestScheme", {{"Duo", 0}, {"Solo", 1}});
    return e;
}

struct Case {
    const char* name;
    const char* source;
    const char* traced;
};

// Type.allEnums lists only constructors without parameters, hence [Duo], while getEnumConstructs
// names both. In std_types an Int also counts as a Float, null is not of type Dynamic, and
// Std.random(1) can only give 0. The date cases check ranges and lengths instead of exact values
// because the clock and time zone vary.
const Case kCases[] = {
    {"reflect_records",
     "var o = {a: 1}; Reflect.setField(o, 'b', 2); var c = Reflect.copy(o); Reflect.deleteField(c, 'a'); "
     "trace(Reflect.fields(o), Reflect.fields(c), Reflect.isObject(o), Reflect.isObject(3), "
     "Reflect.isFunction(Math.floor), Reflect.callMethod(null, function(x, y) return x + y, [2, 3]));",
     "[a,b],[b],true,false,true,5\n"},
    {"reflect_compare_methods",
     "class K { public function new() {} public function m() return 1; } var k = new K(); "
     "trace(Reflect.compareMethods(k.m, k.m), Reflect.compareMethods(k.m, new K().m));",
     "true,false\n"},
    {"type_of_values",
     "trace(Type.typeof(1), Type.typeof(1.5), Type.typeof(null), Type.typeof('s'), Type.typeof({}));",
     "TInt,TFloat,TNull,TClass(Class<String>),TObject\n"},
    {"type_enums",
     "var s = Type.createEnum(TestScheme, 'Solo', [true]); "
     "trace(s, Type.enumConstructor(s), Type.enumIndex(s), Type.enumParameters(s), "
     "s == TestScheme.Solo(true), Type.getEnumConstructs(Type.resolveEnum('test.TestScheme')), "
     "Type.allEnums(TestScheme));",
     "Solo(true),Solo,1,[true],true,[Duo,Solo],[Duo]\n"},
    {"type_classes",
     "class P { public var a = 1; public function new(x) a = x; public function f() {} } "
     "var p = Type.createInstance(Type.resolveClass('P'), [5]); "
     "trace(p.a, Type.getClassName(Type.getClass(p)), Type.getInstanceFields(P), Type.resolveClass('Nope'));",
     "5,P,[a,f],null\n"},
    {"std_types",
     "trace(Std.isOfType(1, Int), Std.isOfType(1, Float), Std.isOfType(1.5, Int), Std.is('x', String), "
     "Std.isOfType([], Array), Std.isOfType(new Map(), Map), Std.isOfType(null, Dynamic), "
     "Std.string([1, 'a']), Std.random(1));",
     "true,true,false,true,true,true,false,[1,a],0\n"},
    {"string_from_char_code_and_iterators",
     "var it = [1, 2].iterator(); var s = String.fromCharCode(65); "
     "while (it.hasNext()) s += it.next(); trace(s);",
     "A12\n"},
    {"date_now", "var d = Date.now(); trace(d.getFullYear() >= 2024, d.getTime() > 0, d.toString().length);",
     "true,true,19\n"},
    {"date_past_the_clock",
     "trace(Date.fromTime(1e300).getHours() >= 0, Date.fromTime(Math.NaN).getHours() >= 0);", "true,true\n"},
};

class StdLib : public testing::TestWithParam<Case> {};

TEST_P(StdLib, Traces) {
    // Must come before the program runs, because the type_enums case refers to TestScheme by name.
    // Calling it for each case also lets any single case run alone.
    scheme();
    EXPECT_EQ(runTraced(GetParam().source), GetParam().traced) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(Script, StdLib, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
