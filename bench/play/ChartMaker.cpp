#include "bench/play/ChartMaker.h"

#include "runtime/Array.h"
#include "runtime/Record.h"
#include "source/rules/Song.h"

namespace ChartMaker {

rt::Value dense(int count, double seconds) {
    constexpr double bpm = 150;
    constexpr double sectionMs = 16 * 60000 / bpm / 4;
    const double firstMs = 1000, lastMs = seconds * 1000 - 2000;
    const double gap = count > 1 ? (lastMs - firstMs) / (count - 1) : 0;
    rt::Value song = Song::loadFromJson("tutorial", "tutorial");
    song.asRecord()->set("bpm", rt::Value(bpm));
    auto sections = rt::make<rt::Array>();
    int next = 0;
    for (int i = 0; i * sectionMs < seconds * 1000; ++i) {
        auto notes = rt::make<rt::Array>();
        for (; next < count && firstMs + next * gap < (i + 1) * sectionMs; ++next)
            notes->push(rt::Value(rt::Array::of({rt::Value(firstMs + next * gap), rt::Value(next % 8)})));
        sections->push(rt::Value(rt::Record::of({{"sectionNotes", rt::Value(notes)},
                                                 {"mustHitSection", rt::Value(i % 2 == 0)},
                                                 {"lengthInSteps", rt::Value(16)}})));
    }
    song.asRecord()->set("notes", rt::Value(sections));
    return song;
}

} // namespace ChartMaker
