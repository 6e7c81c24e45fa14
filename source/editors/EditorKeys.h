#pragma once

#include "engine/core/FlxG.h"
#include "engine/input/FlxKeyboard.h"

#include <cstdint>

// The keys the chart editor reads, by their codes, and the two questions it asks of them.
namespace EditorKeys {
constexpr int32_t tab = 9, enter = 13, shift = 16, control = 17, space = 32, left = 37, right = 39, a = 65,
                  d = 68, e = 69, i = 73, o = 79, q = 81, r = 82, s = 83, w = 87;

inline bool justPressed(int32_t key) {
    return FlxG::keys && FlxG::keys->anyJustPressed({key});
}
inline bool held(int32_t key) {
    return FlxG::keys && FlxG::keys->anyPressed({key});
}
} // namespace EditorKeys
