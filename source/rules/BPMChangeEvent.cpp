/*
 * Builds the record from a step, a time and a tempo.
 */
#include "source/rules/BPMChangeEvent.h"

rt::Ref<rt::Record> BPMChangeEvent::make(int32_t stepTime, double songTime, double bpm) {
    return rt::Record::of({{"stepTime", stepTime}, {"songTime", songTime}, {"bpm", bpm}});
}
