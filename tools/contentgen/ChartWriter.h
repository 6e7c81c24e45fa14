#pragma once

#include "PackWriter.h"
#include "SongList.h"
#include "Tune.h"

// The chart of one song at one difficulty, from the tune's sung notes: easy keeps the notes on beats,
// normal on eighths, hard every note. Returns the chart's root object.
rapidjson::Value chartJson(JsonBuilder& j, const SongInfo& info, const Tune& tune, const Difficulty& diff);
