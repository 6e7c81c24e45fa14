// The hxs runner: trace lines on standard output, status 1 and the message on an uncaught error.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

// Writes a script to the temporary directory, runs the hxs executable on it through the shell, and
// compares the combined output and the exit status.
struct RunResult {
    std::string out;
    int status;
};

RunResult runHxs(const std::string& name, const std::string& source) {
    std::string path = testing::TempDir() + name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command starts.
    std::ofstream(path) << source;
    std::string cmd = std::string(HXS_PATH) + " " + path + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    RunResult r;
    char buf[256];
    // Reads until the output ends, before pclose waits for the process and yields its status.
    while (size_t n = fread(buf, 1, sizeof buf, p))
        r.out.append(buf, n);
    r.status = WEXITSTATUS(pclose(p));
    return r;
}

TEST(Runner, TracePrintsFileLineAndText) {
    RunResult r = runHxs("ok.hx", "var x = 2;\ntrace('x is ' + x);\ntrace(StringTools.lpad('7', '0', 3));\n");
    std::string file = testing::TempDir() + "ok.hx";
    EXPECT_EQ(r.out, file + ":2: x is 2\n" + file + ":3: 007\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Runner, UncaughtErrorExitsWithStatusOne) {
    RunResult r = runHxs("bad.hx", "trace('before');\nvar o = null;\no.field;\n");
    std::string file = testing::TempDir() + "bad.hx";
    // Output traced before the error must still appear, and ahead of the message.
    EXPECT_EQ(r.out, file + ":1: before\n" + file + ":3: Cannot read field field of null (o)\n");
    EXPECT_EQ(r.status, 1);
}

} // namespace
