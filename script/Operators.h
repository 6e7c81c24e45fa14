#pragma once

#include "runtime/Value.h"

namespace script {

enum class BinOp : uint8_t { Add, Sub, Mul, Div, Mod, Shl, Shr, UShr, And, Or, Xor, Eq, Ne, Lt, Le, Gt, Ge };

// Haxe semantics on dynamic values: Int arithmetic wraps at 32 bits, `/` is always Float, `+` with a
// string operand concatenates. Throws rt::Error for operands an operator does not take.
rt::Value binop(BinOp op, const rt::Value& a, const rt::Value& b);
const char* binopText(BinOp op);

} // namespace script
