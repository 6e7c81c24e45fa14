#pragma once

#include "runtime/Function.h"

// An easing curve as the callable value that tween options take.
inline rt::Value easeValue(const char* name, double (*ease)(double)) {
    return rt::Value(rt::makeFunction(
        name, [ease](const rt::Args& args) { return rt::Value(ease(args.size() ? args[0].asFloat() : 0)); }));
}
