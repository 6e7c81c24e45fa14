/*
 * Checks script runs without a window: the exit code and output of HscriptHeadless::run, and the
 * ScriptedRun driver that steps the game and answers file dialogs. The driver works only between
 * begin and finish. Answers are queued first, the dialogs then take them in order, and their
 * callbacks run during a later step.
 */
#include "HostScript.h"

#include "source/core/HscriptHeadless.h"
#include "source/core/ScriptedRun.h"

#include "engine/core/FlxG.h"
#include "engine/platform/FileDialog.h"
#include "runtime/Array.h"

#include <gtest/gtest.h>

namespace {
const std::filesystem::path kFixture = QUOVEL_HOST_FIXTURE;
}

TEST(HeadlessScript, RunsTheFileWithTheGamesNames) {
    struct Case {
        const char* file;
        int code;
        std::vector<std::string> out; // in order on standard output
        std::string err;
    } cases[] = {
        {"headless-ok.hxs", 0, {"headless-ok.hxs:1: width 1280", "members 1", "[0,1,2]"}, ""},
        {"headless-fail.hxs", 1, {"headless-fail.hxs:1: before"}, "stopped here"},
        {"no-such-script.hxs", 1, {}, "Cannot read the script no-such-script.hxs"},
    };
    // The case files are named relative to the fixture folder, so it must be the working directory
    // while they run.
    InFolder here(kFixture);
    for (auto& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = HscriptHeadless::run(c.file);
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.file;
        size_t at = 0;
        for (auto& line : c.out) {
            // Each search starts at the previous match, which enforces the order of the lines.
            // After a miss, at is npos and the remaining lines fail as well.
            at = out.find(line, at);
            EXPECT_NE(at, std::string::npos) << c.file << ": " << line << " in\n" << out;
        }
        // An empty err means nothing at all may be written to standard error; otherwise the text
        // need only occur somewhere in it.
        if (c.err.empty())
            EXPECT_EQ(err, "") << c.file;
        else
            EXPECT_NE(err.find(c.err), std::string::npos) << c.file << ": " << err;
    }
}

TEST(HeadlessScript, TheDriverRefusesToRunOutsideAScriptedRun) {
    // Without this precondition the step below could succeed because an earlier test left a run
    // active.
    EXPECT_FALSE(ScriptedRun::active);
    try {
        ScriptedRun::step(1);
        ADD_FAILURE() << "step ran outside a scripted run";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Run.step: only a --script run drives the game");
    }
}

TEST(HeadlessScript, FileDialogsTakeTheAnswersTheScriptQueued) {
    InFolder here(kFixture);
    FlxG::headless = true; // no window, no sound device, as a --headless run
    ScriptedRun::begin();
    auto paths = [](std::vector<std::string> list) {
        auto a = rt::make<rt::Array>();
        for (auto& p : list)
            a->items().push_back(rt::Value(p));
        return rt::Value(a);
    };
    ScriptedRun::answerFileDialog(paths({"/home/me/chart.json"}));
    // An empty list is an answer too: it cancels the second dialog instead of leaving the third
    // answer to it.
    ScriptedRun::answerFileDialog(paths({}));
    ScriptedRun::answerFileDialog(paths({"/a.png", "/b.png"}));
    std::vector<std::string> got;
    // The callback holds got by reference, so got must outlive the step in which the dialogs
    // deliver their answers.
    auto keep = [&](const std::vector<std::string>& chosen) {
        std::string joined;
        for (auto& p : chosen)
            joined += (joined.empty() ? "" : "+") + p;
        got.push_back(chosen.empty() ? "cancelled" : joined);
    };
    FileDialog& dialog = FileDialog::instance();
    dialog.openFile("Pick one", {}, keep);
    dialog.openFile("Pick again", {}, keep);
    dialog.openFiles("Pick many", {}, keep);
    dialog.saveFile("Save", "song.json", keep); // nothing queued: cancelled
    EXPECT_TRUE(got.empty()) << "answers arrive in the frame loop";
    ScriptedRun::step(1);
    EXPECT_EQ(got,
              (std::vector<std::string>{"/home/me/chart.json", "cancelled", "/a.png+/b.png", "cancelled"}));
    std::vector<std::string> asked;
    rt::Value requests = ScriptedRun::get_fileDialogRequests();
    // Requests are recorded in the order they were made. The open dialogs suggest no name, hence
    // the space at the end of their expected strings.
    for (const rt::Value& r : requests.asArray()->items())
        asked.push_back(r.get("kind").toString() + " " + r.get("title").toString() + " " +
                        r.get("suggestedName").toString());
    EXPECT_EQ(asked, (std::vector<std::string>{"open Pick one ", "open Pick again ", "openMany Pick many ",
                                               "save Save song.json"}));
    ScriptedRun::finish();
}
