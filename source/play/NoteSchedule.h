#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The notes a chart makes: each head with its per-note values and, for a hold, where its sustain
// pieces lie (one step apart after it, and with osu!-style lifts a lift tail to release on). The
// pieces are made one by one as their head's hold comes near (piece()), never for the whole
// chart at once, so a chart of long holds holds its heads only. The play state turns each entry
// into a Note; the chart itself is only read, never changed.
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
        bool mustPress = false;
        bool liftFlag = false;
        bool altNote = false;
        int32_t altNum = 0;
        double sustainLength = 0;
        Overrides overrides;
        std::optional<std::string> pixelFrame;
        bool duoMode = false, oppMode = false, funnyMode = false;
        // A head's hold, by step k after it: pieces at k < pieces, lift tails at k from tailsFrom to
        // tailsTo (none when tailsTo < tailsFrom).
        int32_t column = 0;
        int32_t pieces = 0;
        int64_t tailsFrom = 0, tailsTo = -1;
    };

    // chart: the Song record; sections lacks nothing it cannot read, pieces per hold are capped
    // at the chart's length in steps (16 per section), with a log line naming the note. The heads
    // only, in chart order.
    static std::vector<Entry> plan(const rt::Value& chart, const Settings& settings);
    // Indices of plan() in spawn order: by time, equal times keeping their chart order.
    static std::vector<int32_t> spawnOrder(const std::vector<Entry>& heads);

    // The first step at or after k where the head's hold has a piece or a lift tail; nullopt past its end.
    static std::optional<int64_t> nextPiece(const Entry& head, int64_t k);
    // The piece or lift tail at step k of the head's hold (k from nextPiece).
    static Entry piece(const Entry& head, int64_t k, const Settings& settings);
    // When that piece or lift tail is due, without making it.
    static double pieceTime(const Entry& head, int64_t k, const Settings& settings) {
        return head.strumTime + settings.stepCrochet * double(k + 1);
    }
    // How many pieces and lift tails the head's hold has.
    static int64_t pieceCount(const Entry& head);
};
