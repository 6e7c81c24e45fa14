#pragma once

#include "PackWriter.h"

// Menu art: backgrounds, title screen, main and story menus, difficulties, week titles, records,
// save cards, small widgets, the alternative pause screen, the dialogue box and the stage.
void writeMenuPack(const PackWriter& out);
