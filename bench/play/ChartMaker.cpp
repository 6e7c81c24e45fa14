/*
 * Builds charts by formula: each public function supplies a time and a note for every index, and
 * chartOf cuts that sequence into sections and puts them in the loaded song record. Fields other
 * than the tempo and the notes stay as loaded.
 */
#include "bench/play/ChartMaker.h"

#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/rules/Song.h"

#include <functional>

namespace ChartMaker {

namespace {

constexpr double bpm = 150;
// Sixteen sixteenths at 150 BPM: a beat is 400 ms, so a section lasts 1600 ms.
constexpr double sectionMs = 16 * 60000 / bpm / 4;

// The tutorial's song with sections of sectionMs up to lastMs, each holding the notes of `at`
// (time, index) that fall in it.
rt::Value chartOf(int count, double lastMs, const std::function<double(int)>& at,
                  const std::function<rt::Value(int)>& note) {
    rt::Value song = Song::loadFromJson("tutorial", "tutorial");
    song.asRecord()->set("bpm", rt::Value(bpm));
    auto sections = rt::make<rt::Array>();
    // Carries over between sections so each note is placed once, which needs times that never fall
    // as the index grows.
    int next = 0;
    for (int i = 0; i * sectionMs < lastMs; ++i) {
        auto notes = rt::make<rt::Array>();
        for (; next < count && at(next) < (i + 1) * sectionMs; ++next)
            notes->push(note(next));
        sections->push(rt::Value(rt::Record::of({{"sectionNotes", rt::Value(notes)},
                                                 {"mustHitSection", rt::Value(i % 2 == 0)},
                                                 {"lengthInSteps", rt::Value(16)}})));
    }
    song.asRecord()->set("notes", rt::Value(sections));
    return song;
}

} // namespace

rt::Value dense(int count, double seconds) {
    const double firstMs = 1000, lastMs = seconds * 1000 - 2000;
    // One note or none has no gap to divide by; 10,000 notes in 69.5 s lie 66500 / 9999, about
    // 6.65 ms, apart.
    const double gap = count > 1 ? (lastMs - firstMs) / (count - 1) : 0;
    auto at = [=](int n) { return firstMs + n * gap; };
    return chartOf(count, seconds * 1000, at, [&](int n) {
        return rt::Value(rt::Array::of({rt::Value(at(n)), rt::Value(n % 8)}));
    });
}

rt::Value holds(int count, double holdMs, double gapMs) {
    auto at = [=](int n) { return 1000 + n * gapMs; };
    // The end given is one gap past the last note, so that note still falls inside a section.
    return chartOf(count, at(count), at, [&](int n) {
        return rt::Value(rt::Array::of({rt::Value(at(n)), rt::Value(n % 8), rt::Value(holdMs)}));
    });
}

} // namespace ChartMaker
