/*
 * Pins down the JSON reader and writer through tables of exact text. The reader tests turn
 * tolerant input into value trees, compared as valueText strings, and check error messages down to
 * line and column. The writer tests compare both layouts byte for byte and feed output back to the
 * reader, since number and escape forms must suit what the reader accepts. Both sides share the
 * nesting limit kJsonMaxDepth. Two small reflected classes show how instances are written.
 */
#include "JsonValueText.h"

#include "runtime/Binding.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Json.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Point : rt::Object {
    RT_CLASS(Point)
    int32_t x = 1;
    // A computed property, which the writer leaves out: the expected text for an instance has only
    // its fields.
    double get_length() const { return 5; }
};

struct LabelledPoint : Point {
    RT_CLASS(LabelledPoint)
    std::string label = "p";
};

// Returns the message as text, so a table can compare it directly and a parse that wrongly
// succeeds shows up as "(no error)".
std::string errorOf(std::string_view text, const std::string& source = "JSON Data") {
    try {
        rt::parseJson(text, source);
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "(no error)";
}

std::string writeErrorOf(const rt::Value& v) {
    try {
        rt::stringifyJson(v);
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "(no error)";
}

// A depth of 3 gives "[[[]]]".
std::string nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

} // namespace

RT_REFLECT(Point, "JsonPoint", "test.json.JsonPoint") {
    b.field("x", &Point::x).property("length", &Point::get_length);
}
RT_REFLECT(LabelledPoint, "JsonLabelledPoint", "test.json.JsonLabelledPoint") {
    b.parent<Point>().field("label", &LabelledPoint::label);
}

// Commas may be missing, doubled or trailing, and bare words become strings. A repeated key keeps
// its first place but takes the last value, so z:1, a:2, m:3, a:4 reads as z=1, a=4, m=3. Whole
// numbers outside the 32-bit range become Float: 2147483647 stays Int, 2147483648 does not. Forms
// such as 1e5, 5. and 0x10 stay text, and a lone surrogate escape becomes U+FFFD.
TEST(JsonReader, AcceptsTheTolerantDialect) {
    struct Case {
        const char* text;
        const char* value;
    } cases[] = {
        {R"({"a": 1, "b": [2, 3]})", "{a=1,b=[2,3]}"},
        {"// head\n{a:1, /* two\nlines */ b:2,}", "{a=1,b=2}"},
        {R"({'k': 'say "hi"', "q": "it's"})", R"({k='say "hi"',q='it's'})"},
        {"{name: bf, pos: -12, path: a/b}", "{name='bf',pos=-12,path='a/b'}"},
        {"[1, -2, 1.5, -.5, .25, 007]", "[1,-2,1.5f,-0.5f,0.25f,7]"},
        {"[1e5, 1.5e3, 5., 0x10, +1, 1.2.3, -, --1]", "['1e5','1.5e3','5.','0x10','+1','1.2.3','-','--1']"},
        {"[TRUE, False, nULL, truth, 'true']", "[true,false,null,'truth','true']"},
        {"[,1,,2,]", "[1,2]"},
        {"{a:1 b:2,,}", "{a=1,b=2}"},
        {"{z:1, a:2, m:3, a:4}", "{z=1,a=4,m=3}"},
        {"[2147483647, -2147483648, 2147483648, -2147483649, 000000000000042]",
         "[2147483647,-2147483648,2147483648f,-2147483649f,42]"},
        {"[123456789012345678901234567890, 0.1, -0.0, -0]", "[1.2345678901234568e+29f,0.1f,-0f,0]"},
        {R"(["a\n\t\u00e9\ud83d\ude00\/\'\"\\"])", "['a\n\t\xC3\xA9\xF0\x9F\x98\x80/'\"\\']"},
        {R"(['\udc00', '\ud800x'])", "['\xEF\xBF\xBD','\xEF\xBF\xBDx']"},
        {"\xEF\xBB\xBF{a:1}", "{a=1}"},
        {"[abc//c\n, d/*x*/, 'e'f]", "['abc','d','e','f']"},
        {"{\"\":1, 'multi\nline':2, 'caf\xC3\xA9':'\xC3\xBC'}", "{=1,multi\nline=2,caf\xC3\xA9='\xC3\xBC'}"},
        {"42", "42"},
        {"  'x' // done", "'x'"},
        {"hello", "'hello'"},
        {"{}", "{}"},
    };
    for (auto& c : cases)
        EXPECT_EQ(valueText(rt::parseJson(c.text)), c.value) << c.text;
}

TEST(JsonReader, ReportsErrorsWithLineAndDescription) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"a": 1)", "JSON Data on line 1: Unexpected end of file. Expected '}' (column 8)"},
        {"{\n  b: 2,\n  a x: 1}", "JSON Data on line 3: Expected ':' but got 'x' instead. (column 5)"},
        {"[1,\n 2", "JSON Data on line 2: Unexpected end of file. Expected ']' (column 3)"},
        {"{a", "JSON Data on line 1: Unexpected end of file. Expected ':' (column 3)"},
        {"{a:\n", "JSON Data on line 1: Unexpected end of file. Expected a value (column 4)"},
        {"", "JSON Data on line 1: Unexpected end of file. Expected a value (column 1)"},
        {"// only a comment", "JSON Data on line 1: Unexpected end of file. Expected a value (column 18)"},
        {"\"abc\n", "JSON Data on line 1: Unexpected end of file. Expected '\"' (column 5)"},
        {"['abc", "JSON Data on line 1: Unexpected end of file. Expected ''' (column 6)"},
        {"{a:1} /* open\n", "JSON Data on line 1: Unexpected end of file. Expected '*/' (column 14)"},
        {"{a:}", "JSON Data on line 1: Expected a value but got '}' instead. (column 4)"},
        {"{a:,1}", "JSON Data on line 1: Expected a value but got ',' instead. (column 4)"},
        {"{[1]:2}", "JSON Data on line 1: Expected a key but got '[' instead. (column 2)"},
        {"[1}", "JSON Data on line 1: Expected ']' but got '}' instead. (column 3)"},
        {"{}\n}", "JSON Data on line 2: Expected the end of the data but got '}' instead. (column 1)"},
        {"{a:1} b", "JSON Data on line 1: Expected the end of the data but got 'b' instead. (column 7)"},
        {R"('\q')", R"(JSON Data on line 1: Invalid escape sequence '\q'. (column 2))"},
        {R"("\u12x4")", R"(JSON Data on line 1: Invalid escape sequence '\u12x4'. (column 2))"},
        {R"("\u12)", R"(JSON Data on line 1: Invalid escape sequence '\u12'. (column 2))"},
        {"{a \xC3\xA9}", "JSON Data on line 1: Expected ':' but got '\xC3\xA9' instead. (column 4)"},
        // Broken on its third line, the last one: the message names that line.
        {"{\n  \"a\": 1,\n  \"b\": 2\n",
         "JSON Data on line 3: Unexpected end of file. Expected '}' (column 9)"},
    };
    for (auto& c : cases)
        EXPECT_EQ(errorOf(c.text), c.message) << c.text;
    // The second argument replaces the default "JSON Data" prefix, so a message can name the file
    // it came from.
    EXPECT_EQ(errorOf("{", "data/week1.json"),
              "data/week1.json on line 1: Unexpected end of file. Expected '}' (column 2)");
}

TEST(JsonReader, RefusesNestingPastTheLimitWithoutOverflowing) {
    EXPECT_NO_THROW(rt::parseJson(nested(rt::kJsonMaxDepth)));
    const std::string tooDeep = "Nesting is deeper than 512 levels.";
    // 512 brackets are accepted, so the error points at the 513th.
    EXPECT_EQ(errorOf(nested(rt::kJsonMaxDepth + 1)), "JSON Data on line 1: " + tooDeep + " (column 513)");
    // The input is never closed, yet the error is still about depth at column 513: reading stops
    // at the limit and does not run through the million brackets.
    EXPECT_EQ(errorOf(std::string(1000000, '[')), "JSON Data on line 1: " + tooDeep + " (column 513)");
    std::string records;
    for (int i = 0; i < 100000; ++i)
        records += "{a:";
    // Each level takes three characters, so the first brace past the limit is at 512 * 3 + 1 =
    // 1537.
    EXPECT_EQ(errorOf(records), "JSON Data on line 1: " + tooDeep + " (column 1537)");
}

TEST(JsonWriter, LayoutsByteForByte) {
    auto chart = rt::Record::of({{"a", 1}, {"b", rt::Array::of({2, 3})}});
    // Commas lead the line in this layout. The first entry has an extra space where later ones
    // have the comma, so keys line up: five spaces before "a", four and a comma before "b".
    EXPECT_EQ(rt::stringifyJson(chart), "{\n"
                                        "     \"a\" : 1\n"
                                        "    ,\"b\" : [\n"
                                        "         2\n"
                                        "        ,3\n"
                                        "    ]\n"
                                        "}");
    EXPECT_EQ(rt::stringifyJson(chart, false), R"({"a":1,"b":[2,3]})");

    auto empties = rt::Record::of({{"e", rt::make<rt::Record>()}, {"l", rt::make<rt::Array>()}});
    // Empty containers still span lines here, with a blank line between the brackets. The compact
    // layout closes them at once.
    EXPECT_EQ(rt::stringifyJson(empties), "{\n     \"e\" : {\n\n    }\n    ,\"l\" : [\n\n    ]\n}");
    EXPECT_EQ(rt::stringifyJson(empties, false), R"({"e":{},"l":[]})");

    // A top-level list is written like a record's list: readers of list files get one back.
    auto list = rt::Array::of({rt::Record::of({{"k", "v"}}), true, rt::Value()});
    EXPECT_EQ(rt::stringifyJson(list), "[\n     {\n         \"k\" : \"v\"\n    }\n    ,true\n    ,null\n]");
    EXPECT_EQ(rt::stringifyJson(list, false), R"([{"k":"v"},true,null])");
}

TEST(JsonWriter, EscapesKeysAndEveryControlCharacter) {
    auto r = rt::Record::of({{"a\"b\\c\nd", "q\"\\\r\n\t\b\f\x01\x1f\x7f/\xC3\xA9"}});
    const std::string compact = rt::stringifyJson(r, false);
    EXPECT_EQ(compact, R"({"a\"b\\c\nd":"q\"\\\r\n\t\b\f\u0001\u001f\u007f/)"
                       "\xC3\xA9\"}");
    std::string all;
    // Starts at the zero byte, which a std::string holds like any other character, so it must be
    // escaped and read back too.
    for (int c = 0; c < 0x20; ++c)
        all += char(c);
    auto every = rt::Record::of({{all, all}});
    for (bool fancy : {true, false}) {
        const std::string text = rt::stringifyJson(every, fancy);
        // The only raw control character allowed is the newline of the layout itself. The cast
        // matters where char is signed, since bytes from 0x80 up would otherwise compare as
        // negative.
        for (char c : text)
            EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
        EXPECT_EQ(valueText(rt::parseJson(text)), valueText(every));
    }
}

// Whole Floats keep a ".0" so that they do not come back as Int: 2.0 is written "2.0" and 2 is
// written "2". Exponents are spelled out as plain digits because the reader takes a form like 1e5
// as text. NaN and the infinities have no JSON form and become null.
TEST(JsonWriter, NumbersReadBackAsTheSameKindAndValue) {
    struct Case {
        rt::Value value;
        const char* text;
    } cases[] = {
        {1e-05, "0.00001"},
        {1e21, "1000000000000000000000.0"},
        {2.0, "2.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {97.5, "97.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2147483648.0, "2147483648.0"},
        {2, "2"},
        {-2147483647 - 1, "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (auto& c : cases) {
        const std::string text = rt::stringifyJson(rt::Array::of({c.value}), false);
        EXPECT_EQ(text, "[" + std::string(c.text) + "]") << valueText(c.value);
        rt::Value back = rt::parseJson(text).asArray()->at(0);
        if (std::isfinite(c.value.asFloat()))
            EXPECT_EQ(valueText(back), valueText(c.value)) << c.text;
        else
            EXPECT_TRUE(back.isNull());
    }
    // The smallest positive double must survive being written without an exponent.
    const std::string tiny = rt::stringifyJson(rt::Array::of({5e-324}), false);
    EXPECT_EQ(rt::parseJson(tiny).asArray()->at(0).asFloat(), 5e-324);
}

TEST(JsonWriter, RefusesWhatIsNotData) {
    // The writer wants a container or an instance at the top, although the reader accepts a lone
    // value such as 42.
    for (rt::Value top : {rt::Value(1), rt::Value(1.5), rt::Value(true), rt::Value(), rt::Value("text")})
        EXPECT_EQ(writeErrorOf(top), "Provided object is not an object.") << valueText(top);
    auto fn = rt::makeFunction("f", [](const rt::Args&) { return rt::Value(); });
    EXPECT_EQ(writeErrorOf(rt::Record::of({{"onBeat", fn}})),
              "Cannot write a value of type Function as JSON.");
    // At the top level the same function fails the object check first, so the message differs from
    // the nested case.
    EXPECT_EQ(writeErrorOf(fn), "Provided object is not an object.");

    auto loop = rt::make<rt::Record>();
    loop->set("self", loop);
    // A cycle is reported as excessive depth, so the limit is also what ends the walk through a
    // self-referring record.
    EXPECT_EQ(writeErrorOf(loop), "Cannot write JSON nested deeper than 512 levels.");
    loop->remove("self"); // break the cycle so the record is freed

    // One empty array plus 511 wraps makes exactly 512 levels, the deepest accepted. The wrap
    // added in the last check makes 513.
    rt::Value deep = rt::make<rt::Array>();
    for (int i = 1; i < rt::kJsonMaxDepth; ++i)
        deep = rt::Array::of({deep});
    EXPECT_NO_THROW(rt::stringifyJson(deep));
    EXPECT_EQ(writeErrorOf(rt::Array::of({deep})), "Cannot write JSON nested deeper than 512 levels.");
}

TEST(JsonWriter, WritesReflectedInstancesThroughTheirFields) {
    auto p = rt::make<LabelledPoint>();
    p->x = 7;
    // The parent's fields come first, and the same form is used at the top level and inside a
    // record.
    EXPECT_EQ(rt::stringifyJson(p, false), R"({"x":7,"label":"p"})");
    EXPECT_EQ(rt::stringifyJson(rt::Record::of({{"at", p}}), false), R"({"at":{"x":7,"label":"p"}})");
}
