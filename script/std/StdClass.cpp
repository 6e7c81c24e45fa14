/*
 * Builds the Std class value: text and number conversion, type tests and random integers, along
 * with the generator that Math.random shares.
 */
#include "script/Types.h"
#include "script/std/StaticClass.h"
#include "script/std/StdLib.h"

#include "runtime/NumberText.h"

#include <random>

namespace script {

std::mt19937& scriptRandom() {
    // Seeded once, on the first call.
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

rt::Value makeStdClass() {
    StaticClass c("Std");
    c.fn("string", [](const rt::Args& a) { return rt::Value(a[0].toString()); });
    c.fn("int", [](const rt::Args& a) {
        if (a[0].isInt()) return a[0];
        // Anything but an Int or a Float gives null.
        return a[0].isFloat() ? rt::Value(rt::floatToInt(a[0].asFloat())) : rt::Value();
    });
    c.fn("parseInt", [](const rt::Args& a) {
        int32_t v;
        // The string test and the parse run first, so v is read only after a successful parse.
        return a[0].isString() && rt::parseIntPrefix(a[0].asString(), v) ? rt::Value(v) : rt::Value();
    });
    c.fn("parseFloat", [](const rt::Args& a) { return rt::Value(rt::parseFloatPrefix(a[0].toString())); });
    auto is = [](const rt::Args& a) { return rt::Value(valueIsOfType(a[0], a[1])); };
    c.fn("is", is);
    c.fn("isOfType", is);
    c.fn("downcast", [](const rt::Args& a) { return valueIsOfType(a[0], a[1]) ? a[0] : rt::Value(); });
    c.fn("random", [](const rt::Args& a) {
        int32_t n = a[0].asInt();
        // The distribution needs an upper bound of at least 0, so 0 and negative n stop here; an n
        // of 6 gives 0 to 5.
        if (n <= 1) return rt::Value(int32_t(0));
        return rt::Value(int32_t(std::uniform_int_distribution<int32_t>(0, n - 1)(scriptRandom())));
    });
    return c.value();
}

} // namespace script
