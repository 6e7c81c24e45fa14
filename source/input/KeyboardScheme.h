#pragma once

#include "runtime/Convert.h"
#include "runtime/EnumInfo.h"

// Which keys a player's actions use. Solo's flag changes nothing; Duo's picks one of the two
// fixed key sets that share the keyboard.
class KeyboardScheme {
  public:
    enum class Kind : int32_t { Solo, Duo, None, Custom };

    static KeyboardScheme Solo(bool flag) { return {Kind::Solo, flag}; }
    static KeyboardScheme Duo(bool first) { return {Kind::Duo, first}; }
    static KeyboardScheme None() { return {Kind::None, false}; }
    static KeyboardScheme Custom() { return {Kind::Custom, false}; }

    Kind kind = Kind::None;
    bool flag = false;

    bool operator==(const KeyboardScheme& o) const {
        return kind == o.kind && (!hasFlag() || flag == o.flag);
    }
    bool hasFlag() const { return kind == Kind::Solo || kind == Kind::Duo; }

    static const rt::EnumInfo& info();
};

namespace rt {
template <> struct Convert<KeyboardScheme> {
    static KeyboardScheme from(const Value& v);
    static Value to(const KeyboardScheme& s);
};
} // namespace rt
