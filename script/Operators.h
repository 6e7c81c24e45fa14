#pragma once

#include "runtime/Value.h"

namespace script {

enum class BinOp : uint8_t { Add, Sub, Mul, Div, Mod, Shl, Shr, UShr, And, Or, Xor, Eq, Ne, Lt, Le, Gt, Ge };

// Haxe semantics on dynamic values: Int arithmetic wraps at 32 bits, `/` is always Float, `+` with a
// string operand concatenates. Throws rt::Error for operands an operator does not take.
rt::Value binop(BinOp op, const rt::Value& a, const rt::Value& b);

// The common cases of binop without a call: two Ints, or two numbers. False for anything else.
[[gnu::always_inline]] inline bool fastBinop(BinOp op, const rt::Value& a, const rt::Value& b,
                                             rt::Value& out) {
    if (a.isInt() && b.isInt()) {
        int32_t x = a.asInt(), y = b.asInt();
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
    if (!a.isNumber() || !b.isNumber()) return false;
    double x = a.asFloat(), y = b.asFloat();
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
const char* binopText(BinOp op);

} // namespace script
