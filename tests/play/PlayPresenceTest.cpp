/*
 * Checks the two text lines, the start flag and the end time that PlayPresence builds from one
 * Play value for a pause, a resume and a script's call. The cases are plain data, so no play state
 * or window is needed.
 */
#include "source/play/PlayPresence.h"

#include <gtest/gtest.h>

TEST(PlayPresence, PausedResumedAndScriptedLines) {
    const PlayPresence::Play play{"tutorial", "NORMAL", 0, 1200, 3};
    const std::string title = "tutorial (NORMAL) N/A";
    const std::string scores = "Acc: 0% | Score: 1200 | Fucked: 3";
    struct Case {
        const char* what;
        PlayPresence::Line line;
        // Expected values. endMs is the song time left: 90000 - 30000 = 60000 mid-song, but 0 in
        // the countdown, where the position is still -1200.
        std::string details, state;
        bool startNow;
        double endMs;
    } cases[] = {
        // The pause text runs straight into the title; its score line has no line break.
        {"paused", PlayPresence::paused("Paused - ", play), "Paused - " + title, scores, false, 0},
        {"resumed mid-song", PlayPresence::resumed("Playing", play, true, 90000, 30000), "Playing " + title,
         "\n" + scores, true, 60000},
        {"resumed in the countdown", PlayPresence::resumed("Playing", play, false, 90000, -1200), "Playing",
         title, false, 0},
        {"a script's call", PlayPresence::playing("Playing", play), "Playing " + title, "\n" + scores, false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.line.details, c.details);
        EXPECT_EQ(c.line.state, c.state);
        EXPECT_EQ(c.line.startNow, c.startNow);
        EXPECT_DOUBLE_EQ(c.line.endMs, c.endMs);
    }
}
