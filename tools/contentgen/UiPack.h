#pragma once

#include "PackWriter.h"

// The note skins "normal" and "pixel" with their table, the judgement pack "normal" and the
// built-in countdown and combo-digit images.
void writeUiPack(const PackWriter& out);
