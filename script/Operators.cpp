/*
 * Evaluates one binary operator on two dynamic values. binop tries the two-Int case first in
 * 64-bit arithmetic, then goes on to a second switch that sorts out strings, Floats, bit
 * operations and ordering by operand kind. Operands that an operator does not take end in
 * badOperands, which throws with the operator's text and both type names.
 */
#include "script/Operators.h"
#include "script/MemoryBudget.h"

#include "runtime/Error.h"
#include "runtime/NumberText.h"

#include <cmath>

namespace script {

namespace {

using rt::Value;

[[noreturn]] void badOperands(BinOp op, const Value& a, const Value& b) {
    throw rt::Error(std::string("Cannot apply ") + binopText(op) + " to " + a.typeName() + " and " +
                    b.typeName());
}

// Keeps the low 32 bits as a signed Int: 2147483647 + 1 arrives as 2147483648 and leaves as
// -2147483648.
int32_t wrap(int64_t v) {
    return int32_t(uint32_t(uint64_t(v)));
}

// Bit operators take Ints; a Float operand counts when it holds a whole number, as eval does.
int32_t bitOperand(BinOp op, const Value& v, const Value& a, const Value& b) {
    if (v.isInt()) return v.asInt();
    if (v.isFloat() && std::isfinite(v.asFloat())) return rt::floatToInt(v.asFloat());
    badOperands(op, a, b);
}

// Gives -1, 0 or 1 for less, equal or greater. When unordered comes back true the 0 means nothing
// and must not be read as equal.
int compareValues(BinOp op, const Value& a, const Value& b, bool& unordered) {
    unordered = false;
    if (a.isNumber() && b.isNumber()) {
        double x = a.asFloat(), y = b.asFloat();
        if (std::isnan(x) || std::isnan(y)) {
            unordered = true;
            return 0;
        }
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.isString() && b.isString()) {
        int c = a.asString().compare(b.asString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.isBool() && b.isBool()) return int(a.asBool()) - int(b.asBool());
    if (a.isNull() || b.isNull()) {
        unordered = true;
        return 0;
    }
    badOperands(op, a, b);
}

} // namespace

const char* binopText(BinOp op) {
    // Indexed by the enum's value, so the order here must follow BinOp in the header.
    static const char* const names[] = {"+", "-", "*",  "/",  "%", "<<", ">>", ">>>", "&",
                                        "|", "^", "==", "!=", "<", "<=", ">",  ">="};
    return names[int(op)];
}

Value binop(BinOp op, const Value& a, const Value& b) {
    if (a.isInt() && b.isInt()) {
        // Widened so that no sum, difference or product of two Ints can overflow before wrap cuts
        // it down.
        int64_t x = a.asInt(), y = b.asInt();
        switch (op) {
        case BinOp::Add:
            return Value(wrap(x + y));
        case BinOp::Sub:
            return Value(wrap(x - y));
        case BinOp::Mul:
            return Value(wrap(x * y));
        case BinOp::Div:
            return Value(double(x) / double(y));
        case BinOp::Mod:
            // Integer remainder by zero is undefined in C++, so the result is a Float NaN instead.
            // Otherwise the sign follows the left operand: -7 % 3 gives -1.
            if (y == 0) return Value(std::nan(""));
            return Value(int32_t(x % y));
        case BinOp::Lt:
            return Value(x < y);
        case BinOp::Le:
            return Value(x <= y);
        case BinOp::Gt:
            return Value(x > y);
        case BinOp::Ge:
            return Value(x >= y);
        case BinOp::Eq:
            return Value(x == y);
        case BinOp::Ne:
            return Value(x != y);
        default:
            // The bit operators on two Ints go on to the switch below, where bitOperand returns
            // them as they are.
            break;
        }
    }
    switch (op) {
    case BinOp::Add:
        if (a.isString() || b.isString()) {
            std::string joined = a.toString();
            std::string tail = b.toString();
            MemoryBudget::reserve(joined.size() + tail.size());
            return Value(joined += tail);
        }
        if (a.isNumber() && b.isNumber()) return Value(a.asFloat() + b.asFloat());
        badOperands(op, a, b);
    case BinOp::Sub:
    case BinOp::Mul:
    case BinOp::Div:
    case BinOp::Mod: {
        if (!a.isNumber() || !b.isNumber()) badOperands(op, a, b);
        double x = a.asFloat(), y = b.asFloat();
        switch (op) {
        case BinOp::Sub:
            return Value(x - y);
        case BinOp::Mul:
            return Value(x * y);
        case BinOp::Div:
            return Value(x / y);
        default:
            return Value(std::fmod(x, y));
        }
    }
    case BinOp::Shl:
    case BinOp::Shr:
    case BinOp::UShr:
    case BinOp::And:
    case BinOp::Or:
    case BinOp::Xor: {
        int32_t x = bitOperand(op, a, a, b), y = bitOperand(op, b, a, b);
        switch (op) {
        case BinOp::Shl:
            // The mask keeps the count in 0 to 31, so 1 << 33 gives 2; shifting as unsigned lets
            // bits move into the sign.
            return Value(int32_t(uint32_t(x) << (y & 31)));
        case BinOp::Shr:
            return Value(int32_t(x >> (y & 31)));
        case BinOp::UShr: {
            // Zeros come in from the left: -1 >>> 28 gives 15.
            return Value(int32_t(uint32_t(x) >> (y & 31)));
        }
        case BinOp::And:
            return Value(x & y);
        case BinOp::Or:
            return Value(x | y);
        default:
            return Value(x ^ y);
        }
    }
    case BinOp::Eq:
        return Value(a.equals(b));
    case BinOp::Ne:
        return Value(!a.equals(b));
    case BinOp::Lt:
    case BinOp::Le:
    case BinOp::Gt:
    case BinOp::Ge: {
        bool unordered;
        int c = compareValues(op, a, b, unordered);
        // A null operand, or a NaN among numbers, makes all four orderings false, <= and >=
        // included.
        if (unordered) return Value(false);
        switch (op) {
        case BinOp::Lt:
            return Value(c < 0);
        case BinOp::Le:
            return Value(c <= 0);
        case BinOp::Gt:
            return Value(c > 0);
        default:
            return Value(c >= 0);
        }
    }
    }
    badOperands(op, a, b);
}

} // namespace script
