/*
 * Holds the tempo, the beat and step lengths and the song position as shared static state, and
 * registers them with the runtime. mapBPMChanges walks a chart's sections once, adding up steps
 * and milliseconds, and records where the tempo changes. changeBPM sets the tempo in force and
 * does not touch that map, so switching to a chart's own tempo takes a separate call.
 */
#include "source/rules/Conductor.h"

#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "source/rules/BPMChangeEvent.h"
#include "source/rules/SectionRecord.h"

#include <cmath>

namespace {
// Constants, so other static initialisers already see the start-up clock.
constexpr double startBpm = 100;
constexpr int32_t startSafeFrames = 10;
// Ten frames at 60 per second, about 166.67 ms. The 60.0 matters: integer division would give 0.
constexpr double startSafeZone = startSafeFrames / 60.0 * 1000;
} // namespace

// Assigning this directly leaves the two crochets as they were; changeBPM updates all three
// together. At the starting tempo of 100 a beat is 600 ms and a step 150 ms.
double Conductor::bpm = startBpm;
double Conductor::crochet = 60 / startBpm * 1000;
double Conductor::stepCrochet = 60 / startBpm * 1000 * 0.25;
double Conductor::songPosition = 0;
double Conductor::lastSongPos = 0;
double Conductor::offset = 0;
// Taken once from the start-up safe zone; later changes to it do not move the scale.
double Conductor::timeScale = startSafeZone / 166;
int32_t Conductor::safeFrames = startSafeFrames;
double Conductor::safeZoneOffset = startSafeZone;
rt::Ref<rt::Array> Conductor::bpmChangeMap = rt::make<rt::Array>();

bool Conductor::isValidTempo(const rt::Value& v) {
    // NaN fails the comparison with 0, and infinity needs the separate finite test.
    return v.isNumber() && v.asFloat() > 0 && std::isfinite(v.asFloat());
}

void Conductor::mapBPMChanges(const rt::Value& song) {
    bpmChangeMap = rt::make<rt::Array>();
    // Hides the file's startBpm constant: within this method the name means the chart's tempo.
    rt::Value startBpm = song.get("bpm");
    // A chart without a usable tempo runs at the tempo already in force rather than at 0.
    double tempo = isValidTempo(startBpm) ? startBpm.asFloat() : bpm;
    if (!isValidTempo(startBpm))
        RT_LOG("chart bpm " + startBpm.toString() + " is not a positive number, keeping " +
               rt::floatToString(tempo));
    int32_t steps = 0;
    double time = 0.0;
    rt::Array* sections = song.get("notes").asArray();
    size_t count = sections ? sections->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        SectionRecord section(sections->at(int64_t(i)));
        // The change flag alone adds no entry: the section's tempo must also be valid and differ
        // from the one running.
        if (section.changeBPM()) {
            rt::Value sectionBpm = section.bpm();
            if (!isValidTempo(sectionBpm)) {
                RT_LOG("section " + std::to_string(i) + " changes to bpm " + sectionBpm.toString() +
                       ", which is not a positive number; keeping " + rt::floatToString(tempo));
            } else if (sectionBpm.asFloat() != tempo) {
                tempo = sectionBpm.asFloat();
                // steps and time still describe the start of this section, so the entry must be
                // pushed before its length is added.
                bpmChangeMap->push(rt::Value(BPMChangeEvent::make(steps, time, tempo)));
            }
        }
        int32_t length = section.lengthInSteps();
        // Wraps on overflow, where plain signed addition would be undefined.
        steps = rt::wrappingAdd(steps, length);
        // Uses the tempo after any change, since a change applies to its own section. At 120 a
        // step is 125 ms, so 16 steps add 2000 ms; a change to 150 in the next section is recorded
        // at step 16, time 2000.
        time += 60 / tempo * 1000 * 0.25 * length;
    }
    RT_LOG("new BPM map BUDDY " + bpmChangeMap->toString());
}

void Conductor::changeBPM(double newBpm) {
    if (!isValidTempo(newBpm)) {
        RT_LOG("bpm " + rt::floatToString(newBpm) + " is not a positive number, keeping " +
               rt::floatToString(bpm));
        return;
    }
    bpm = newBpm;
    // Each value derives from the one set before it, so the order matters: 150 gives 400 ms per
    // beat, then 100 ms per step.
    crochet = 60 / bpm * 1000;
    stepCrochet = crochet * 0.25;
}

RT_REFLECT(Conductor, "Conductor", "Conductor") {
    b.staticField("bpm", &Conductor::bpm)
        .staticField("crochet", &Conductor::crochet)
        .staticField("stepCrochet", &Conductor::stepCrochet)
        .staticField("songPosition", &Conductor::songPosition)
        .staticField("lastSongPos", &Conductor::lastSongPos)
        .staticField("offset", &Conductor::offset)
        .staticField("timeScale", &Conductor::timeScale)
        .staticField("safeFrames", &Conductor::safeFrames)
        .staticField("safeZoneOffset", &Conductor::safeZoneOffset)
        .staticField("bpmChangeMap", &Conductor::bpmChangeMap)
        .staticMethod("mapBPMChanges", &Conductor::mapBPMChanges)
        .staticMethod("changeBPM", &Conductor::changeBPM);
}
