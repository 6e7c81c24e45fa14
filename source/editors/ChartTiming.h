#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <optional>

// The chart editor's grid over song time, as plain functions: one 40-pixel row per step of the
// tempo in force, the start time and tempo of a section, and where a note lands in its section.
class ChartTiming {
  public:
    static constexpr int32_t gridSize = 40;
    static constexpr int32_t gridRows = 16;
    static constexpr double gridHeight = gridSize * gridRows;

    static double yFromStrum(double strumTime, double stepCrochet);
    static double strumFromY(double y, double stepCrochet);
    // Every earlier section counts four beats at the tempo in force; a change to a tempo that is
    // not a positive number is ignored, so times stay finite.
    static double sectionStartTime(const rt::Value& song, int32_t section);
    // The tempo the grid of a section runs at: its own change when it has one, else the last
    // earlier change, else the song's; non-positive tempos ignored.
    static double sectionTempo(const rt::Value& song, int32_t section);
    // The row offset (y) of a note time inside a section of that many steps; none where the note
    // cannot be drawn (a section of no steps, a time that is not finite).
    static std::optional<double> rowY(double strumTime, double sectionStart, double stepCrochet,
                                      int32_t lengthInSteps);
    // Height of a sustain bar, one row per step.
    static double sustainHeight(double sustain, double stepCrochet);
    // A tempo the editor may use: a finite number above 0.
    static bool usableTempo(const rt::Value& bpm);
};
