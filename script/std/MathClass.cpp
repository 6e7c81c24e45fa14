/*
 * Builds the Math class value from constants and functions that read their arguments as doubles.
 * Functions that turn one double into another come from a table; those with Int results, two
 * arguments or yes-or-no answers are added one by one.
 */
#include "script/std/StaticClass.h"
#include "script/std/StdLib.h"

#include "runtime/NumberText.h"

#include <cmath>
#include <limits>
#include <random>

namespace script {

// Defined with the Std class, so Math.random and Std.random draw from one sequence.
std::mt19937& scriptRandom();

namespace {

double num(const rt::Args& a, size_t i) {
    return a[i].asFloat();
}

} // namespace

rt::Value makeMathClass() {
    StaticClass c("Math");
    c.constant("PI", rt::Value(M_PI));
    c.constant("NaN", rt::Value(std::numeric_limits<double>::quiet_NaN()));
    c.constant("POSITIVE_INFINITY", rt::Value(std::numeric_limits<double>::infinity()));
    c.constant("NEGATIVE_INFINITY", rt::Value(-std::numeric_limits<double>::infinity()));
    using F = double (*)(double);
    struct Unary {
        const char* name;
        F f;
    };
    // Lambdas without captures convert to plain function pointers, which avoids having to choose
    // among the overloads of std::sqrt and the rest.
    for (Unary u : {Unary{"sqrt", [](double x) { return std::sqrt(x); }},
                    Unary{"sin", [](double x) { return std::sin(x); }},
                    Unary{"cos", [](double x) { return std::cos(x); }},
                    Unary{"tan", [](double x) { return std::tan(x); }},
                    Unary{"asin", [](double x) { return std::asin(x); }},
                    Unary{"acos", [](double x) { return std::acos(x); }},
                    Unary{"atan", [](double x) { return std::atan(x); }},
                    Unary{"exp", [](double x) { return std::exp(x); }},
                    Unary{"log", [](double x) { return std::log(x); }},
                    Unary{"abs", [](double x) { return std::fabs(x); }},
                    Unary{"fceil", [](double x) { return std::ceil(x); }},
                    Unary{"ffloor", [](double x) { return std::floor(x); }},
                    Unary{"fround", [](double x) { return std::floor(x + 0.5); }}}) {
        // Copied out so that the closure holds the pointer itself; u is gone by the time a script
        // calls the function.
        F f = u.f;
        c.fn(u.name, [f](const rt::Args& a) { return rt::Value(f(num(a, 0))); });
    }
    // The Int results follow the 32-bit rule of the number conventions.
    c.fn("floor", [](const rt::Args& a) { return rt::Value(rt::floatToInt(std::floor(num(a, 0)))); });
    c.fn("ceil", [](const rt::Args& a) { return rt::Value(rt::floatToInt(std::ceil(num(a, 0)))); });
    // Halves go toward positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3. fround above rounds the same way but stays a double.
    c.fn("round", [](const rt::Args& a) { return rt::Value(rt::floatToInt(std::floor(num(a, 0) + 0.5))); });
    c.fn("pow", [](const rt::Args& a) { return rt::Value(std::pow(num(a, 0), num(a, 1))); });
    c.fn("atan2", [](const rt::Args& a) { return rt::Value(std::atan2(num(a, 0), num(a, 1))); });
    c.fn("min", [](const rt::Args& a) { return rt::Value(rt::mathMin(num(a, 0), num(a, 1))); });
    c.fn("max", [](const rt::Args& a) { return rt::Value(rt::mathMax(num(a, 0), num(a, 1))); });
    c.fn("isNaN", [](const rt::Args& a) { return rt::Value(std::isnan(num(a, 0))); });
    c.fn("isFinite", [](const rt::Args& a) { return rt::Value(std::isfinite(num(a, 0))); });
    c.fn("random", [](const rt::Args&) {
        // The range includes 0 and excludes 1.
        return rt::Value(std::uniform_real_distribution<double>(0.0, 1.0)(scriptRandom()));
    });
    return c.value();
}

} // namespace script
