#pragma once

#include "PackWriter.h"

// Font files the game and the generator use, copied from Debian's font packages.
namespace fonts {
constexpr const char* kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf";
constexpr const char* kRound = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace fonts

// Copies the fonts under the names the game uses, with their licences beside them.
void writeFontPack(const PackWriter& out);
