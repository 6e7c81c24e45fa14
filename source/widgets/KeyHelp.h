#pragma once

#include "engine/scene/FlxText.h"

#include <string>

// A screen's line of key help along its bottom edge, and above it the line that tells why
// something failed: white text outlined in black, fixed to the screen, within its width.
class KeyHelp {
  public:
    static constexpr const char* font = "assets/fonts/vcr.ttf";
    static constexpr int32_t size = 20;
    static constexpr double margin = 10;

    static rt::Ref<FlxText> line(const std::string& keys);
    // Empty until told something.
    static rt::Ref<FlxText> message();
    // Sets the text and lifts it so that its last line stands just above the key line.
    static void tell(FlxText& message, const FlxText& keys, const std::string& text);
};
