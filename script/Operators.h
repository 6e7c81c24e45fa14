#pragma once

#include "runtime/Value.h"

namespace script {

enum class BinOp : uint8_t { Add, Sub, Mul, Div, Mod, Shl, Shr, UShr, And, Or, Xor, Eq, Ne, Lt, Le, Gt, Ge };

// Haxe semantics on dynamic values: Int arithmetic wraps at 32 bits, `/` is always Float, `+` with a
// string operand concatenates. Throws rt::Error for operands an operator does not take.
rt::Value binop(BinOp op, const rt::Value& a, const rt::Value& b);

// The comparisons, alike for two Ints and two Floats.
template <class T> [[gnu::always_inline]] inline bool compareBinop(BinOp op, T x, T y, rt::Value& out) {
    switch (op) {
    case BinOp::Lt:
        out = rt::Value(x < y);
        return true;
    case BinOp::Le:
        out = rt::Value(x <= y);
        return true;
    case BinOp::Gt:
        out = rt::Value(x > y);
        return true;
    case BinOp::Ge:
        out = rt::Value(x >= y);
        return true;
    case BinOp::Eq:
        out = rt::Value(x == y);
        return true;
    case BinOp::Ne:
        out = rt::Value(x != y);
        return true;
    default:
        return false;
    }
}

// Two Ints or two Floats and the ops on them, inline: the common cases of binop without a call.
[[gnu::always_inline]] inline bool intBinop(BinOp op, int32_t x, int32_t y, rt::Value& out) {
    switch (op) {
    case BinOp::Add:
        out = rt::Value(int32_t(uint32_t(x) + uint32_t(y)));
        return true;
    case BinOp::Sub:
        out = rt::Value(int32_t(uint32_t(x) - uint32_t(y)));
        return true;
    case BinOp::Mul:
        out = rt::Value(int32_t(uint32_t(x) * uint32_t(y)));
        return true;
    case BinOp::And:
        out = rt::Value(x & y);
        return true;
    case BinOp::Or:
        out = rt::Value(x | y);
        return true;
    case BinOp::Xor:
        out = rt::Value(x ^ y);
        return true;
    default:
        return compareBinop(op, x, y, out);
    }
}

[[gnu::always_inline]] inline bool floatBinop(BinOp op, double x, double y, rt::Value& out) {
    switch (op) {
    case BinOp::Add:
        out = rt::Value(x + y);
        return true;
    case BinOp::Sub:
        out = rt::Value(x - y);
        return true;
    case BinOp::Mul:
        out = rt::Value(x * y);
        return true;
    case BinOp::Div:
        out = rt::Value(x / y);
        return true;
    default:
        return compareBinop(op, x, y, out);
    }
}

// Two Ints, or two numbers; false for anything else. Each operand's kind is tested once.
[[gnu::always_inline]] inline bool fastBinop(BinOp op, const rt::Value& a, const rt::Value& b,
                                             rt::Value& out) {
    double x, y;
    if (a.isInt()) {
        if (b.isInt()) return intBinop(op, a.intValue(), b.intValue(), out);
        x = a.intValue();
    } else if (a.isFloat()) {
        x = a.floatValue();
    } else {
        return false;
    }
    if (b.isFloat())
        y = b.floatValue();
    else if (b.isInt())
        y = b.intValue();
    else
        return false;
    return floatBinop(op, x, y, out);
}
const char* binopText(BinOp op);

} // namespace script
