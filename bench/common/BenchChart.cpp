/*
 * Builds the whole sections array in one nested pass: a note's time comes from its section and
 * slot, its column and kind from one index that runs on across sections.
 */
#include "bench/common/BenchChart.h"

#include "runtime/Record.h"

namespace {
// Kind offsets in turn: mine, lift, death, drain, custom kinds 1 and 95.
constexpr int kindOffsets[] = {8, 16, 24, 32, 40, 792};
} // namespace

rt::Ref<rt::Array> BenchChart::sections(const Shape& shape) {
    auto sections = rt::make<rt::Array>();
    // At 150 bpm, 16 steps last 16 * 60000 / 150 / 4 = 1600 ms, so 80 notes stand 20 ms apart.
    const double sectionMs = 16 * 60000 / shape.bpm / 4;
    const double gap = sectionMs / shape.notesPerSection;
    int next = 0;
    for (int i = 0; i < shape.sections; ++i) {
        auto notes = rt::make<rt::Array>();
        for (int k = 0; k < shape.notesPerSection; ++k, ++next) {
            int data = next % 8;
            // Index 7 has column 7 and kind slot 1, giving 7 + 16 = 23.
            if (shape.kinds && next % 4 == 3) data += kindOffsets[(next / 4) % 6];
            notes->push(rt::Value(rt::Array::of({rt::Value(shape.firstNoteMs + i * sectionMs + k * gap),
                                                 rt::Value(data), rt::Value(shape.sustainMs)})));
        }
        sections->push(rt::Value(rt::Record::of({{"sectionNotes", rt::Value(notes)},
                                                 {"mustHitSection", rt::Value(i % 2 == 0)},
                                                 {"lengthInSteps", rt::Value(16)}})));
    }
    return sections;
}
