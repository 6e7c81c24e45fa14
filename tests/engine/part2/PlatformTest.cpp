/*
 * Checks link opening, file dialogs and file access without touching the desktop. The link test
 * swaps the launcher for a recorder, and the zenity tests put a small shell script of that name
 * first on PATH and read back the arguments it was given. Dialog answers arrive through callbacks
 * run from poll(), so a test has to poll before it looks at a result. Tests that need files work
 * in a temporary folder of their own.
 */
#include "engine/platform/FileSystem.h"
#include "engine/platform/ScriptedFileDialog.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/ZenityFileDialog.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder that lives as long as the object. Its name holds the process id and the test's name, so
// runs side by side do not share it. current_test_info() is null outside a running test, so an
// instance can only be made while one runs.
struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("quovel-platform-" + std::to_string(getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        // Process ids come round again, so a folder left by an earlier run that was cut off may
        // still be here.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(UrlOpener, OnlyWebAddressesGoToTheBrowserAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    // The launcher is shared by the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which do not return early and skip that.
    auto saved = UrlOpener::launch;
    UrlOpener::launch = [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    };
    struct Case {
        // The scheme matches in either case, but something must follow it and no space or line
        // break may occur. A text like "--help" would reach the program as an option instead of an
        // address.
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/donate?a=1&b=2", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"ftp://example.org", false},
        {"", false},
    };
    testing::internal::CaptureStdout();
    for (auto& c : cases) {
        launched.clear();
        EXPECT_EQ(UrlOpener::open(c.url), c.opened) << c.url;
        // The address must be a single element of the argument list, so that the & in the first
        // row never reaches a shell as syntax.
        if (c.opened)
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        else
            EXPECT_TRUE(launched.empty()) << c.url;
    }
    testing::internal::GetCapturedStdout();
    UrlOpener::launch = saved;
}

TEST(ScriptedDialog, AnswersArriveOnPollInOrder) {
    ScriptedFileDialog dialog;
    // One script() call holds the answer to one request. Two answers for three requests leave the
    // last with an empty list, which callers take as a cancel.
    dialog.script({"/tmp/a.json"});
    dialog.script({"/tmp/b.png", "/tmp/b.xml"});
    std::vector<std::vector<std::string>> got;
    auto record = [&](const std::vector<std::string>& p) { got.push_back(p); };
    dialog.openFile("", {}, record);
    dialog.openFiles("Pick", {}, record);
    dialog.saveFile("", "song-hard.json", record);
    EXPECT_TRUE(got.empty()); // nothing before the frame loop polls
    dialog.poll();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::vector<std::string>{"/tmp/a.json"});
    EXPECT_EQ(got[1], (std::vector<std::string>{"/tmp/b.png", "/tmp/b.xml"}));
    EXPECT_TRUE(got[2].empty()); // out of answers: cancelled
    ASSERT_EQ(dialog.requests().size(), 3u);
    EXPECT_EQ(dialog.requests()[2].kind, ScriptedFileDialog::Request::Save);
    EXPECT_EQ(dialog.requests()[2].suggestedName, "song-hard.json");
}

// A stand-in zenity on PATH records its arguments and answers as told.
struct FakeZenity : ::testing::Test {
    TempDir dir;
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Writes the script: it first saves its arguments to the file "args", one per line, and then
    // runs the body, which decides the output and the exit code.
    void install(const std::string& body) {
        fs::path script = dir.path / "zenity";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (dir.path / "args").string() << "'\n"
                              << body;
        // Without the execute permission the script could not be run as a program.
        fs::permissions(script, fs::perms::owner_all);
        // Being first, the folder wins over a real zenity, while the other programs on the old
        // PATH can still be found.
        setenv("PATH", (dir.path.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }
    // Reads the arguments back by line, so one that contains a line break comes out as two
    // entries: a separator option ending in a newline reads as "--separator=" and "".
    std::vector<std::string> args() {
        std::ifstream in(dir.path / "args");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    // Polls until the callback has set the flag, which is taken by reference so that the change is
    // seen. It gives up after 500 rounds of 10 ms, at least 5 seconds, so a missing answer fails
    // the test instead of hanging it.
    static bool waitFor(FileDialog& d, const bool& flag) {
        for (int i = 0; i < 500 && !flag; ++i) {
            d.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return flag;
    }
};

TEST_F(FakeZenity, ManyPathsComeBackAndArgumentsAreNeverShellText) {
    // The first path contains a space, so only the line breaks may separate the results.
    install("printf '/music/a b.ogg\\n/music/c.ogg\\n'\n");
    ZenityFileDialog dialog;
    std::vector<std::string> got;
    bool done = false;
    dialog.openFiles("Pick $(touch pwned)", {}, [&](const std::vector<std::string>& p) {
        got = p;
        done = true;
    });
    ASSERT_TRUE(waitFor(dialog, done));
    EXPECT_EQ(got, (std::vector<std::string>{"/music/a b.ogg", "/music/c.ogg"}));
    EXPECT_EQ(args(), (std::vector<std::string>{"--file-selection", "--title=Pick $(touch pwned)",
                                                "--multiple", "--separator=", ""}));
    // A shell would have run the command inside the title and left this file in the working
    // directory.
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(FakeZenity, AnOpenRequestShowsItsTitleAndListsItsKindOfFileFirst) {
    install("printf '/art/a.png\\n'\n");
    ZenityFileDialog dialog;
    bool done = false;
    dialog.openFile("Pick char.png", FileDialog::images,
                    [&](const std::vector<std::string>&) { done = true; });
    ASSERT_TRUE(waitFor(dialog, done));
    EXPECT_EQ(args(),
              (std::vector<std::string>{"--file-selection", "--title=Pick char.png",
                                        "--file-filter=Images | *.png", "--file-filter=All files | *"}));
    // The flag is still true from the first dialog, and waitFor() would return at once without
    // polling.
    done = false;
    dialog.openFiles("Pick the stage files", FileDialog::imagesAndAtlases,
                     [&](const std::vector<std::string>&) { done = true; });
    ASSERT_TRUE(waitFor(dialog, done));
    EXPECT_EQ(args(),
              (std::vector<std::string>{"--file-selection", "--title=Pick the stage files",
                                        "--file-filter=Images and atlases | *.png *.xml *.txt",
                                        "--file-filter=All files | *", "--multiple", "--separator=", ""}));
}

TEST_F(FakeZenity, SaveSuggestsTheNameAndCancelGivesNothing) {
    // A non-zero exit without output is how zenity reports a cancel.
    install("exit 1\n");
    ZenityFileDialog dialog;
    bool done = false;
    // Starting with an entry shows that the callback really delivered an empty list.
    std::vector<std::string> got = {"unchanged"};
    // The name starts with a dash and contains a semicolon. Joined to --filename= in one argument,
    // it can be read neither as an option nor as a second command.
    dialog.saveFile("", "-rf song;ls.json", [&](const std::vector<std::string>& p) {
        got = p;
        done = true;
    });
    ASSERT_TRUE(waitFor(dialog, done));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(args(), (std::vector<std::string>{"--file-selection", "--save", "--confirm-overwrite",
                                                "--filename=-rf song;ls.json"}));
}

TEST(FileSystemTest, FoldersCopiesReadsAndWrites) {
    TempDir dir;
    std::string deep = (dir.path / "a" / "b" / "c").string();
    FileSystem::createDirectory(deep);
    EXPECT_TRUE(FileSystem::isDirectory(deep));
    std::string file = deep + "/x.txt";
    FileSystem::writeText(file, "first");
    FileSystem::writeText(file, "second");
    EXPECT_EQ(FileSystem::readText(file), "second");
    std::string copy = (dir.path / "copy.txt").string();
    // The target already exists with other contents, so the copy has to replace it.
    FileSystem::writeBytes(copy, {'o', 'l', 'd'});
    FileSystem::copy(file, copy); // overwrites
    EXPECT_EQ(FileSystem::readBytes(copy), (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
    std::string missing = (dir.path / "missing.txt").string();
    EXPECT_FALSE(FileSystem::exists(missing));
    try {
        FileSystem::readText(missing);
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos);
    }
    EXPECT_THROW(FileSystem::copy(missing, copy), rt::Error);
    // Unlike createDirectory(), which makes the missing parents, writeText() fails when the folder
    // is not there.
    EXPECT_THROW(FileSystem::writeText((dir.path / "nope" / "x").string(), "x"), rt::Error);
}

// A sparse file claims far more than memory holds: a read under a limit refuses it by its size, and
// a read without one takes no more than the file gives.
TEST(FileSystemTest, AReadTakesNoMoreMemoryThanTheFileHolds) {
    TempDir dir;
    std::string sparse = (dir.path / "sparse.ogg").string();
    std::ofstream(sparse) << "";
    // This sets the length to 2 TiB without writing data; on a file system with sparse files it
    // takes up almost no space.
    fs::resize_file(sparse, uintmax_t(2) << 40);
    try {
        // The limit is 2^30 = 1073741824 bytes, the number that the message must quote.
        FileSystem::readBytes(sparse, int64_t(1) << 30);
        FAIL() << "a 2 TB file was read";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("more than the 1073741824"), std::string::npos) << e.what();
    }
    std::string small = (dir.path / "small.txt").string();
    std::ofstream(small) << "four";
    // The limit is inclusive: four bytes pass under a limit of 4 and fail under 3.
    EXPECT_EQ(FileSystem::readBytes(small, 4).size(), 4u);
    EXPECT_THROW(FileSystem::readBytes(small, 3), rt::Error);
}

} // namespace
