/*
 * Translates keyboard schemes to and from runtime enum values by position, through one enum table
 * that is registered at program start.
 */
#include "source/input/KeyboardScheme.h"

#include "source/input/EnumArg.h"

const rt::EnumInfo& KeyboardScheme::info() {
    // The entries stand in the order of Kind, because both conversions cast between the position
    // and the kind.
    static const rt::EnumInfo& e = rt::defineEnum("KeyboardScheme", "KeyboardScheme",
                                                  {{"Solo", 1}, {"Duo", 1}, {"None", 0}, {"Custom", 0}});
    return e;
}

KeyboardScheme rt::Convert<KeyboardScheme>::from(const rt::Value& v) {
    const auto& e = EnumArg::expect(KeyboardScheme::info(), v);
    // A Solo or Duo value that carries no argument reads as flag false.
    return {KeyboardScheme::Kind(e.index), !e.args.empty() && e.args[0].truthy()};
}

rt::Value rt::Convert<KeyboardScheme>::to(const KeyboardScheme& s) {
    if (s.hasFlag()) return EnumArg::withArgument(KeyboardScheme::info(), size_t(s.kind), rt::Value(s.flag));
    return EnumArg::constant(KeyboardScheme::info(), size_t(s.kind));
}

namespace {
[[maybe_unused]] const bool registered = (KeyboardScheme::info(), true);
} // namespace
