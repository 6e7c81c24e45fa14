#pragma once

#include "PackWriter.h"

// Characters bf, gf and dad: sprite sheets, the dead sheet, portraits, icons, story-menu and title
// figures, their scripts and the character lists.
void writeCharacterPack(const PackWriter& out);
