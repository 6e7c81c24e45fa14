#pragma once

#include "PackWriter.h"

// The data lists and texts under assets/data, the presence texts, menu skins and VERSION.
void writeDataPack(const PackWriter& out);
