#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The notes a chart makes, in the order they are built: each head with its per-note values, then
// the sustain pieces one step apart after it (and, with osu!-style lifts, a lift tail to release
// on). The play state turns each entry into a Note; the chart itself is only read, never changed.
class NoteSchedule {
  public:
    struct Settings {
        int32_t noteAmount = 4;
        double stepCrochet = 0; // of the chart's starting tempo, for every section
        double offset = 0;      // option offset, milliseconds
        bool emuOsuLifts = false;
        bool duoMode = false;
        bool opponentPlayer = false;
        bool demoMode = false;
    };
    // Positions 5 to 10 of an entry.
    struct Overrides {
        double healMultiplier = 1;
        double damageMultiplier = 1;
        bool consistentHealth = false;
        double timingMultiplier = 1;
        bool shouldBeSung = true;
        bool ignoreHealthMods = false;
    };
    enum class Part { Head, Piece, LiftTail };
    struct Entry {
        Part part = Part::Head;
        double strumTime = 0;
        int32_t noteData = 0; // the whole value with its kind band for a head, the column otherwise
        int32_t prev = -1;    // index of the entry built just before, -1 for the first
        bool mustPress = false;
        bool liftFlag = false;
        bool altNote = false;
        int32_t altNum = 0;
        double sustainLength = 0;
        Overrides overrides;
        std::optional<std::string> pixelFrame;
        bool duoMode = false, oppMode = false, funnyMode = false;
    };

    // chart: the Song record; sections lacks nothing it cannot read, pieces per hold are capped
    // at the chart's length in steps (16 per section), with a log line naming the note.
    static std::vector<Entry> plan(const rt::Value& chart, const Settings& settings);
    // Indices of plan() in spawn order: by time, equal times keeping their build order.
    static std::vector<int32_t> spawnOrder(const std::vector<Entry>& entries);
};
