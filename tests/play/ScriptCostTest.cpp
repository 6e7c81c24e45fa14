/*
 * Feeds made-up script times to a ScriptCost and counts the lines it prints about slow scripts.
 * Time is summed per frame, and a script is named once after about a second of unbroken frames
 * over 50 ms. The table gives runs of frames and the number of lines expected from each.
 */
#include "source/play/ScriptCost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The log lines of frames at 60 a second, each with the calls of `calls` ms of one script.
std::string logOf(const std::vector<std::vector<double>>& frames) {
    // A new counter for each log, so that what was already said in one case does not silence the
    // next.
    ScriptCost cost;
    testing::internal::CaptureStdout();
    for (const auto& calls : frames) {
        for (double ms : calls)
            cost.add("stage.hscript", ms);
        // Closes the frame after its calls are added: {30, 30} counts as one frame of 60 ms, not
        // as two quick calls.
        cost.endFrame(1.0 / 60);
    }
    return testing::internal::GetCapturedStdout();
}

size_t linesOf(const std::string& log) {
    size_t count = 0;
    for (size_t at = log.find("stage.hscript: "); at != std::string::npos;
         at = log.find("stage.hscript: ", at + 1))
        ++count;
    return count;
}

std::vector<std::vector<double>> repeat(int frames, std::vector<double> calls) {
    return std::vector<std::vector<double>>(size_t(frames), calls);
}

} // namespace

TEST(ScriptCost, ASlowSecondOfFramesIsNamedOnce) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> frames;
        size_t lines;
    };
    std::vector<Case> cases = {
        {"a second of 60 ms frames", repeat(61, {60}), 1},
        {"two seconds of them, said once", repeat(130, {60}), 1},
        {"two calls a frame, 60 ms together", repeat(61, {30, 30}), 1},
        {"50 ms is not over 50", repeat(130, {50}), 0},
        {"slow frames broken by a quick one",
         [] {
             // The 110 slow frames would be enough together, but each run of 55 lasts only about
             // 0.92 seconds, and the 10 ms frame between them starts the count again.
             auto frames = repeat(55, {60});
             frames.push_back({10});
             auto more = repeat(55, {60});
             frames.insert(frames.end(), more.begin(), more.end());
             return frames;
         }(),
         0},
    };
    for (const Case& c : cases) {
        std::string log = logOf(c.frames);
        EXPECT_EQ(linesOf(log), c.lines) << c.what << "\n" << log;
    }
    EXPECT_NE(logOf(repeat(61, {60})).find("stage.hscript: its calls take 60 ms a frame"), std::string::npos);
}
