#pragma once

#include "PackWriter.h"

// The bitmap font sheet assets/images/alphabet.png with its atlas: every bold and plain glyph.
void writeGlyphPack(const PackWriter& out);
