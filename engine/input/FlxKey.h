#pragma once

#include "runtime/Binding.h"

#include <SDL2/SDL_scancode.h>

#include <string>

// Key codes in the browser's numbering (D = 68, ENTER = 13, LEFT = 37 ...), which saved key
// bindings use, with the names both ways.
class FlxKey {
    RT_STATIC_CLASS(FlxKey)
  public:
    static constexpr int32_t ANY = -2;
    static constexpr int32_t NONE = -1;
    static constexpr int32_t MAX_CODE = 302;

    // The code of a name in any letter case; NONE when unknown.
    static int32_t fromString(const std::string& name);
    // The name of a code; null when it has none.
    static rt::Value toString(int32_t code);
    // The key a physical key position stands for; NONE for keys without a code.
    static int32_t fromScancode(SDL_Scancode scancode);

    static rt::Value get_toStringMap();
    static rt::Value get_fromStringMap();
};
