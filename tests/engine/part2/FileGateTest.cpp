// The file gate: what it opens beneath the working folder, what it refuses, and that no link
// swapped in at the wrong moment and no FIFO can get past it.
#include "ConfinedFolder.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BeneathWalk.h"
#include "engine/platform/FileGate.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string inJson = "{\"in\": true}\n";
const std::string outside = "refused: outside";
const std::string missing = "refused: missing";
const std::string notAFile = "refused: not a file";

std::string outcomeOf(FileGate::Refusal why) {
    switch (why) {
    case FileGate::Refusal::Outside:
        return outside;
    case FileGate::Refusal::Missing:
        return missing;
    case FileGate::Refusal::NotAFile:
        return notAFile;
    case FileGate::Refusal::Failed:
        break;
    }
    return "refused: failed";
}

std::string gateRead(const std::string& path) {
    try {
        return FileGate::read(path);
    } catch (const FileGate::Refused& e) {
        return outcomeOf(e.why);
    }
}

// The walk on its own, as the gate uses it where the kernel has no openat2.
std::string walkRead(const ConfinedFolder& folder, const std::string& path) {
    std::string root = fs::canonical(folder.at("game")).string();
    auto below = BeneathWalk::below(path, root);
    if (!below) return outside;
    UniqueFd rootFd(open(root.c_str(), O_PATH | O_DIRECTORY));
    int fd = BeneathWalk::open(rootFd.get(), root, *below, O_RDONLY | O_NONBLOCK);
    if (fd == -EXDEV) return outside;
    if (fd < 0) return missing;
    UniqueFd file(fd);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return notAFile;
    std::string text(size_t(st.st_size), '\0');
    return ::read(fd, text.data(), text.size()) == st.st_size ? text : "short read";
}

TEST(FileGate, OpensBeneathTheRootAndRefusesEverythingElse) {
    ConfinedFolder folder;
    struct Case {
        std::string path;
        std::string outcome;
    };
    const Case cases[] = {
        {"assets/data/in.json", inJson},
        {"./assets//data/../data/in.json", inJson},
        {folder.at("game/assets/data/in.json").string(), inJson},
        {"linkIn/data/in.json", inJson},       // relative link inside
        {"assets/absIn/data/in.json", inJson}, // absolute link inside: the kernel refuses, the walk admits
        {"assets/data/missing.json", missing},
        {"assets/data", notAFile},
        {"assets/data/fifo.json", notAFile}, // and at once: a FIFO is never waited on
        {"../outside/secret.txt", outside},
        {"../outside/absent.txt", outside}, // the same answer whether or not the file is there
        {"assets/../../outside/secret.txt", outside},
        {folder.at("outside/secret.txt").string(), outside},
        {"assets/linkOut/secret.txt", outside},
        {"assets/linkOut/absent.txt", outside},
        {"assets/absOut/secret.txt", outside},
        {"assets/absOut/absent.txt", outside},
        {"assets/images/linked.png", outside},
        {"assets/images/abs.png", outside},
        {"assets/linkOut/../game/assets/data/in.json", outside}, // passes outside on the way
    };
    for (auto& c : cases) {
        EXPECT_EQ(gateRead(c.path), c.outcome) << c.path;
        EXPECT_EQ(walkRead(folder, c.path), c.outcome) << c.path << " (walk)";
        EXPECT_EQ(FileGate::exists(c.path), c.outcome != outside && c.outcome != missing) << c.path;
    }
    EXPECT_EQ(folder.openedOutside(), std::vector<std::string>{});
}

TEST(FileGate, AFifoIsRefusedWithoutWaiting) {
    ConfinedFolder folder;
    auto reading = std::async(std::launch::async, [] { return gateRead("assets/data/fifo.json"); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the gate waits on a FIFO";
        UniqueFd writer(open(folder.at("game/assets/data/fifo.json").c_str(), O_WRONLY)); // lets it go
    }
    EXPECT_EQ(reading.get(), notAFile);
}

std::vector<std::string> temporariesIn(const fs::path& dir) {
    std::vector<std::string> found;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".json.") != std::string::npos ||
            entry.path().filename().string().find(".txt.") != std::string::npos)
            found.push_back(entry.path().filename());
    return found;
}

TEST(FileGate, WritesLandBeneathTheRootKeepingTheMode) {
    ConfinedFolder folder;
    mode_t mask = umask(022);
    FileGate::write("assets/data/new.json", "new");
    EXPECT_EQ(folder.read("game/assets/data/new.json"), "new");
    EXPECT_EQ(fs::status(folder.at("game/assets/data/new.json")).permissions(), fs::perms(0644));
    fs::permissions(folder.at("game/assets/data/in.json"), fs::perms(0600));
    // Through a link inside, the file it names is replaced and the link stays.
    FileGate::write("linkIn/data/in.json", "changed");
    EXPECT_EQ(folder.read("game/assets/data/in.json"), "changed");
    EXPECT_TRUE(fs::is_symlink(folder.at("game/linkIn")));
    EXPECT_EQ(fs::status(folder.at("game/assets/data/in.json")).permissions(), fs::perms(0600));
    umask(mask);

    struct Case {
        std::string path;
        FileGate::Refusal why;
    } cases[] = {
        {"../outside/secret.txt", FileGate::Refusal::Outside},
        {"../outside/new.txt", FileGate::Refusal::Outside},
        {"assets/linkOut/secret.txt", FileGate::Refusal::Outside},
        {"assets/absOut/new.txt", FileGate::Refusal::Outside},
        {"assets/images/linked.png", FileGate::Refusal::Outside}, // a link to a file outside
        {"assets/images/abs.png", FileGate::Refusal::Outside},
        {"assets/data/fifo.json", FileGate::Refusal::Failed},
        {"assets/data", FileGate::Refusal::NotAFile},
        {".", FileGate::Refusal::NotAFile},
        {"assets/none/x.json", FileGate::Refusal::Missing},
        {std::string("assets/data/in.json\0.x", 23), FileGate::Refusal::Missing}, // would write in.json
    };
    for (auto& c : cases) {
        try {
            FileGate::write(c.path, "written");
            ADD_FAILURE() << c.path;
        } catch (const FileGate::Refused& e) {
            EXPECT_EQ(e.why, c.why) << c.path << ": " << e.what();
        }
    }
    EXPECT_EQ(folder.read("outside/secret.txt"), std::string(ConfinedFolder::marker) + "\n");
    EXPECT_EQ(folder.read("game/assets/data/in.json"), "changed");
    EXPECT_FALSE(fs::exists(folder.at("outside/new.txt")));
    EXPECT_TRUE(fs::is_fifo(folder.at("game/assets/data/fifo.json")));
    EXPECT_EQ(temporariesIn(folder.at("game/assets/data")), std::vector<std::string>{});
    EXPECT_EQ(temporariesIn(folder.at("outside")), std::vector<std::string>{});
}

// A copy streams an open file in chunks into place: it lands, is refused and leaves no temporary
// as a write does.
TEST(FileGate, ACopyLandsLikeAWriteAndAFailedOneLeavesNoTemporary) {
    ConfinedFolder folder;
    folder.put("outside/pick.bin", std::string(3 << 20, 'p'));
    UniqueFd pick(open(folder.at("outside/pick.bin").c_str(), O_RDONLY));
    FileGate::copyIn("assets/data/copied.json", pick.get());
    EXPECT_EQ(folder.read("game/assets/data/copied.json"), std::string(3 << 20, 'p'));
    EXPECT_EQ(fs::status(folder.at("game/assets/data/copied.json")).permissions(), fs::perms(0644));
    fs::permissions(folder.at("game/assets/data/in.json"), fs::perms(0600));
    FileGate::copyIn("linkIn/data/in.json", pick.get());
    EXPECT_EQ(folder.read("game/assets/data/in.json").size(), size_t(3 << 20));
    EXPECT_EQ(fs::status(folder.at("game/assets/data/in.json")).permissions(), fs::perms(0600));
    for (const char* path : {"../outside/new.txt", "assets/linkOut/secret.txt", "assets/images/abs.png"}) {
        try {
            FileGate::copyIn(path, pick.get());
            ADD_FAILURE() << path;
        } catch (const FileGate::Refused& e) {
            EXPECT_EQ(e.why, FileGate::Refusal::Outside) << path << ": " << e.what();
        }
    }
    // Stopped just before its rename, as a kill would stop it: the next copy sweeps what it left.
    AtomicFile::beforeRename = [](const std::string&) { throw std::runtime_error("stopped"); };
    EXPECT_THROW(FileGate::copyIn("assets/data/copied.json", pick.get()), std::runtime_error);
    AtomicFile::beforeRename = nullptr;
    EXPECT_EQ(temporariesIn(folder.at("game/assets/data")).size(), 1u);
    FileGate::copyIn("assets/data/copied.json", pick.get());
    EXPECT_EQ(temporariesIn(folder.at("game/assets/data")), std::vector<std::string>{});
    UniqueFd unreadable(open(folder.at("outside").c_str(), O_RDONLY | O_DIRECTORY));
    EXPECT_THROW(FileGate::copyIn("assets/data/in.json", unreadable.get()), FileGate::Refused);
    EXPECT_EQ(folder.read("game/assets/data/in.json").size(), size_t(3 << 20));
    EXPECT_EQ(temporariesIn(folder.at("game/assets/data")), std::vector<std::string>{});
    EXPECT_EQ(folder.read("outside/secret.txt"), std::string(ConfinedFolder::marker) + "\n");
}

TEST(FileGate, RemovesFilesAndEmptyFoldersBeneathTheRootOnly) {
    ConfinedFolder folder;
    fs::create_directories(folder.at("game/assets/empty"));
    EXPECT_TRUE(FileGate::remove("assets/data/in.json"));
    EXPECT_TRUE(FileGate::remove("assets/empty"));
    EXPECT_FALSE(FileGate::remove("assets/empty"));
    EXPECT_FALSE(fs::exists(folder.at("game/assets/empty")));
    EXPECT_THROW(FileGate::remove("assets/data"), FileGate::Refused) << "a folder that holds files stays";
    EXPECT_THROW(FileGate::remove("assets/linkOut/secret.txt"), FileGate::Refused);
    EXPECT_TRUE(fs::exists(folder.at("outside/secret.txt")));
}

// A thread flips "swap" between a folder inside and the folder outside, each holding a
// secret.txt, while the gate opens through it: it may find the inside file or refuse, never
// open the outside one, neither through the kernel nor through the walk, for reads and writes.
TEST(FileGate, ALinkSwappedDuringTheOpenNeverLeadsOutside) {
    ConfinedFolder folder;
    fs::create_directory(folder.at("game/inside"));
    folder.put("game/inside/secret.txt", "inside");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const std::string tmp = folder.at("game/swap.tmp").string();
        const std::string swap = folder.at("game/swap").string();
        for (bool out = false; !stop; out = !out) {
            unlink(tmp.c_str());
            if (symlink(out ? "../outside" : "inside", tmp.c_str()) == 0) rename(tmp.c_str(), swap.c_str());
        }
    });
    int inside = 0, refused = 0;
    // Many rounds, and on until both outcomes were seen, however the threads were scheduled.
    for (int i = 0; i < 5000 || ((!inside || !refused) && i < 500000); ++i) {
        for (const std::string& text : {gateRead("swap/secret.txt"), walkRead(folder, "swap/secret.txt")}) {
            ASSERT_NE(text, std::string(ConfinedFolder::marker) + "\n") << "round " << i;
            (text == "inside" ? inside : refused)++;
        }
        try {
            if (i % 10 == 0) FileGate::write("swap/written.txt", "w"); // each flushes to the disk
        } catch (const FileGate::Refused&) {
        }
    }
    stop = true;
    swapper.join();
    EXPECT_GT(inside, 0);
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(fs::exists(folder.at("outside/written.txt")));
    EXPECT_EQ(folder.openedOutside(), std::vector<std::string>{});
}

TEST(AtomicFile, TemporariesAreTheFileNameADotAndSixLettersOrDigits) {
    struct Case {
        const char* entry;
        bool temporary;
    } cases[] = {
        {"save.sol.Ab12Cd", true},   {"save.sol.zzzzzz", true},   {"save.sol.Ab12C", false},
        {"save.sol.Ab12Cde", false}, {"save.sol.Ab-2Cd", false},  {"save.solXAb12Cd", false},
        {"save.sol", false},         {"other.sol.Ab12Cd", false}, {"save.sol.damaged-1", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(AtomicFile::isTemporaryOf("save.sol", c.entry), c.temporary) << c.entry;
}

} // namespace
