#include "HostScript.h"

#include "source/core/HscriptHeadless.h"
#include "source/core/ScriptedRun.h"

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
            at = out.find(line, at);
            EXPECT_NE(at, std::string::npos) << c.file << ": " << line << " in\n" << out;
        }
        if (c.err.empty())
            EXPECT_EQ(err, "") << c.file;
        else
            EXPECT_NE(err.find(c.err), std::string::npos) << c.file << ": " << err;
    }
}

TEST(HeadlessScript, TheDriverRefusesToRunOutsideAScriptedRun) {
    EXPECT_FALSE(ScriptedRun::active);
    try {
        ScriptedRun::step(1);
        ADD_FAILURE() << "step ran outside a scripted run";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Run.step: only a --script run drives the game");
    }
}
