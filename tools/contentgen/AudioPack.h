#pragma once

#include "PackWriter.h"

// Every song's Inst and Voices tracks with its three charts and dialogue, the menu, pause, game-over
// and results music, and the menu and gameplay sounds.
void writeAudioPack(const PackWriter& out);
