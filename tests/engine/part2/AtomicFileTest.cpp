// The atomic writer's temporaries: a write killed before its rename leaves one, which the next
// write of the same file deletes; a temporary still being written, and other files' temporaries,
// are left alone.
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileGate.h"
#include "runtime/Error.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Returns bare file names, not paths. Directory order is unspecified, so a comparison with a fixed
// list is only dependable for up to one entry.
std::vector<std::string> temporariesOf(const fs::path& folder, const std::string& name) {
    std::vector<std::string> out;
    for (auto& entry : fs::directory_iterator(folder))
        if (AtomicFile::isTemporaryOf(name, entry.path().filename().string()))
            out.push_back(entry.path().filename().string());
    return out;
}

// Runs the write in a child process that stops dead just before the rename, as a kill would.
void killedBeforeRename(const std::function<void()>& write) {
    pid_t child = fork();
    if (child == 0) {
        // The hook is set in the child's copy of memory, so later writes in the parent still reach
        // their rename. Exit code 0 means the hook was reached, 1 that the write returned without
        // it; _exit skips destructors, so nothing tidies up on the way out.
        AtomicFile::beforeRename = [](const std::string&) { _exit(0); };
        write();
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child should stop at the rename";
}

// Makes a scratch game folder both the working folder and the gate's root, so one relative path
// names the same file for AtomicFile and FileGate. Both settings hold for the whole process, so
// the destructor undoes them, and its body runs before the folder member is destroyed.
class AtomicTemporaries : public testing::Test {
  protected:
    AtomicTemporaries() {
        folder.put("game/data/list.json", "old");
        folder.put("game/data/other.json.Zz9Zz9", "another file's temporary");
        previous_ = fs::current_path();
        fs::current_path(folder.at("game"));
        FileGate::setRoot(folder.at("game").string());
    }
    ~AtomicTemporaries() {
        fs::current_path(previous_);
        FileGate::clearRoot();
    }
    // Must stay declared before data, whose initializer calls folder.at(), because members are
    // initialized in declaration order.
    TempFolder folder{"quovel-atomic"};
    fs::path data = folder.at("game/data");

  private:
    fs::path previous_;
};

TEST_F(AtomicTemporaries, TheNextWriteDeletesWhatAKilledWriteLeft) {
    struct Writer {
        const char* name;
        std::function<void(const std::string&)> write;
    } writers[] = {
        {"AtomicFile::write", [](const std::string& text) { AtomicFile::write("data/list.json", text); }},
        {"FileGate::write", [](const std::string& text) { FileGate::write("data/list.json", text); }},
    };
    for (auto& w : writers) {
        killedBeforeRename([&] { w.write("killed"); });
        EXPECT_EQ(temporariesOf(data, "list.json").size(), 1u) << w.name << ": the kill leaves one";
        EXPECT_EQ(folder.read("game/data/list.json"), "old") << w.name;
        w.write("saved");
        EXPECT_EQ(temporariesOf(data, "list.json"), std::vector<std::string>{}) << w.name;
        EXPECT_EQ(folder.read("game/data/list.json"), "saved") << w.name;
        EXPECT_TRUE(fs::exists(data / "other.json.Zz9Zz9")) << w.name << ": only the file's own pattern goes";
        // Puts the old text back so that the second writer starts from the same state as the
        // first.
        folder.put("game/data/list.json", "old");
    }
}

TEST_F(AtomicTemporaries, ATemporaryStillBeingWrittenStays) {
    folder.put("game/data/list.json.Ab12Cd", "half written");
    int held = open((data / "list.json.Ab12Cd").c_str(), O_RDONLY | O_CLOEXEC);
    // The exclusive lock is what marks the temporary as still in use. A flock belongs to the open
    // file description, so it also holds against other opens in this same process, and close(held)
    // below releases it.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    AtomicFile::write("data/list.json", "first");
    EXPECT_EQ(temporariesOf(data, "list.json"), std::vector<std::string>{"list.json.Ab12Cd"});
    close(held);
    AtomicFile::write("data/list.json", "second");
    EXPECT_EQ(temporariesOf(data, "list.json"), std::vector<std::string>{}) << "its writer is gone";
}

TEST_F(AtomicTemporaries, AFailedWriteTakesItsTemporaryAway) {
    // The size limit and the ignored signal apply to a whole process, so a child takes them on and
    // the other tests are spared. By default SIGXFSZ would kill the child; ignored, it lets the
    // system call return an error, which is expected to surface as rt::Error.
    pid_t child = fork();
    if (child == 0) {
        // Past the size limit the write fails, as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {
            4, 4
        };
        // The text is 24 bytes long against a limit of 4, so it cannot be written in full.
        setrlimit(RLIMIT_FSIZE, &limit);
        bool refused = false;
        try {
            AtomicFile::write("data/list.json", "far more than four bytes");
        } catch (const rt::Error&) {
            refused = true;
        }
        // Leaving by _exit keeps the child from returning into the test runner and from running
        // the fixture's destructor.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write should fail";
    EXPECT_EQ(temporariesOf(data, "list.json"), std::vector<std::string>{});
    EXPECT_EQ(folder.read("game/data/list.json"), "old");
}

} // namespace
