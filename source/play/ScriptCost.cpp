/*
 * Adds up script time per file through add, then judges and clears it in endFrame, which must
 * therefore run once after each frame's calls.
 */
#include "source/play/ScriptCost.h"

#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <cmath>

void ScriptCost::add(const std::string& file, double ms) {
    loads_[file].frameMs += ms;
}

void ScriptCost::endFrame(double elapsed) {
    for (auto& [file, load] : loads_) {
        if (load.frameMs > slowFrameMs) {
            load.slowFor += elapsed;
            load.slowMs += load.frameMs;
            ++load.slowFrames;
        } else {
            // One frame at or under the limit, or without calls, restarts the count.
            load = Load();
        }
        load.frameMs = 0;
        // Four frames of 60 ms lasting 0.25 s each reach 1 s and log 240 / 4 = 60. The insert runs
        // only past the time test, so a short slow spell does not use up the file's one message.
        if (load.slowFor >= slowSpan && told_.insert(file).second)
            RT_LOG(file + ": its calls take " + rt::floatToString(std::round(load.slowMs / load.slowFrames)) +
                   " ms a frame (over " + rt::floatToString(slowFrameMs) +
                   " ms in each frame of a second); the song slows down");
    }
}
