/*
 * Converts between song time in milliseconds, tempo and grid pixels, keeping no state. The tempo
 * is carried from section to section: it starts as the song's, or 150 when that is unusable, and
 * afterChange replaces it where a section brings a usable one.
 */
#include "source/editors/ChartTiming.h"

#include "engine/fx/FlxMath.h"
#include "runtime/Array.h"
#include "source/rules/SectionRecord.h"

#include <cmath>

namespace {

rt::Value sectionAt(const rt::Value& song, int32_t i) {
    rt::Array* notes = song.get("notes").asArray();
    return notes ? notes->at(i) : rt::Value();
}

// The tempo after section i's change, if it makes a usable one.
double afterChange(const rt::Value& section, double tempo) {
    SectionRecord record(section);
    return record.changeBPM() && ChartTiming::usableTempo(record.bpm()) ? record.bpm().asFloat() : tempo;
}

double songTempo(const rt::Value& song) {
    rt::Value bpm = song.get("bpm");
    return ChartTiming::usableTempo(bpm) ? bpm.asFloat() : 150;
}

} // namespace

bool ChartTiming::usableTempo(const rt::Value& bpm) {
    return bpm.isNumber() && bpm.asFloat() > 0 && std::isfinite(bpm.asFloat());
}

double ChartTiming::yFromStrum(double strumTime, double stepCrochet) {
    return FlxMath::remapToRange(strumTime, 0, gridRows * stepCrochet, 0, gridHeight);
}

double ChartTiming::strumFromY(double y, double stepCrochet) {
    return FlxMath::remapToRange(y, 0, gridHeight, 0, gridRows * stepCrochet);
}

double ChartTiming::sectionStartTime(const rt::Value& song, int32_t section) {
    double tempo = songTempo(song);
    double start = 0;
    for (int32_t i = 0; i < section; ++i) {
        tempo = afterChange(sectionAt(song, i), tempo);
        // Four beats of 60000 / tempo each: 2000 ms at tempo 120. The section's own change was
        // applied just before, so it counts for its length.
        start += 4 * 60000 / tempo;
    }
    return start;
}

double ChartTiming::sectionTempo(const rt::Value& song, int32_t section) {
    double tempo = songTempo(song);
    // Runs up to and including the section, unlike sectionStartTime, so its own change takes part.
    for (int32_t i = 0; i <= section; ++i)
        tempo = afterChange(sectionAt(song, i), tempo);
    return tempo;
}

std::optional<double> ChartTiming::rowY(double strumTime, double sectionStart, double stepCrochet,
                                        int32_t lengthInSteps) {
    double span = stepCrochet * lengthInSteps;
    if (lengthInSteps <= 0 || !std::isfinite(strumTime) || !std::isfinite(span) || span <= 0)
        return std::nullopt;
    // fmod wraps a time past the section's end: at 125 ms per step over 16 steps, 2500 ms after
    // the start becomes 500, which is y 160. A time before the start keeps its minus sign and
    // lands above the grid.
    return std::floor(yFromStrum(std::fmod(strumTime - sectionStart, span), stepCrochet));
}

double ChartTiming::sustainHeight(double sustain, double stepCrochet) {
    return std::floor(FlxMath::remapToRange(sustain, 0, gridRows * stepCrochet, 0, gridHeight));
}
