#include "source/rules/StepTime.h"

#include "runtime/NumberText.h"
#include "source/rules/Conductor.h"

#include <cmath>

int32_t StepTime::stepAt(double songPosition, Boundary boundary) {
    int32_t stepTime = 0;
    double songTime = 0;
    // The whole map is visited, so of several qualifying changes the last in map order wins.
    if (Conductor::bpmChangeMap) {
        for (const rt::Value& change : Conductor::bpmChangeMap->items()) {
            rt::Value time = change.get("songTime");
            if (!time.isNumber()) continue;
            bool reached = boundary == Boundary::AtChange ? songPosition >= time.asFloat()
                                                          : songPosition > time.asFloat();
            if (!reached) continue;
            stepTime = change.get("stepTime").asInt();
            songTime = time.asFloat();
        }
    }
    // Adds as script Ints do: a chart long enough to pass the largest Int wraps instead of overflowing.
    return rt::wrappingAdd(stepTime,
                           rt::floatToInt(std::floor((songPosition - songTime) / Conductor::stepCrochet)));
}
