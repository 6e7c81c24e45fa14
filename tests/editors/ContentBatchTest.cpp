/*
 * Exercises ContentBatch, which collects folders, copies, writes and lists first and changes the
 * game tree only when commit runs. The tests put their inputs under "outside/" in a scratch folder
 * and look at the result both as "game/assets/..." through folder_ and as the relative path
 * "assets/...", so they depend on the working directory being the scratch "game" folder. A copy
 * checks its source while the batch is still being built, whereas trouble at a destination shows
 * up in commit, which then has to undo what it already did.
 */
#include "source/editors/ContentBatch.h"

#include "runtime/Error.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class Batch : public testing::Test {
  protected:
    ScratchFolder folder_;
    std::string outside(const std::string& name) const { return folder_.at("outside/" + name).string(); }
};

TEST_F(Batch, CommitMakesTheFoldersThenTheFilesThenTheList) {
    // The length is given because the bytes hold a NUL: built from the bare literal, the string
    // would stop after the 4 bytes of "\x89PNG" instead of keeping 7.
    folder_.put("outside/pick.png", std::string("\x89PNG\0\1\2", 7));
    ContentBatch batch;
    batch.folder("assets/images/new/deep");
    batch.copy("char.png", outside("pick.png"), "assets/images/new/deep/char.png");
    batch.list("assets/images/new/list.json", "{}");
    EXPECT_FALSE(fs::exists("assets")) << "nothing before commit";
    batch.commit(false);
    EXPECT_EQ(folder_.read("game/assets/images/new/deep/char.png"), std::string("\x89PNG\0\1\2", 7));
    EXPECT_EQ(folder_.read("game/assets/images/new/list.json"), "{}");
}

TEST_F(Batch, APickThatIsNotARegularFileIsRefusedAtOnceAndNothingIsWritten) {
    // Opening a FIFO for reading blocks until somebody opens it for writing, so a copy that simply
    // opened its source would hang here.
    mkfifo(outside("fifo.png").c_str(), 0644);
    fs::create_directory(outside("folder.png"));
    for (const char* pick : {"fifo.png", "folder.png", "missing.png"}) {
        // The copy runs on its own thread so that a blocked read becomes a test failure rather
        // than a stuck test run.
        auto adding = std::async(std::launch::async, [&] {
            ContentBatch batch;
            batch.folder("assets/x");
            try {
                batch.copy("char.png", outside(pick), "assets/x/char.png");
                return std::string("read");
            } catch (const rt::Error& e) {
                return std::string(e.what());
            }
        });
        if (adding.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << pick << ": the read waits";
            // Opening the write end releases a reader blocked in open, and closing it gives that
            // reader end of file. Without this, get() below would wait forever.
            int writer = open(outside(pick).c_str(), O_WRONLY); // lets it go
            close(writer);
        }
        std::string error = adding.get();
        // rfind with position 0 can match only at the very start, so this is a "starts with"
        // check: first the label, then the full path of the pick.
        EXPECT_EQ(error.rfind("char.png: " + outside(pick) + ": ", 0), 0u) << error;
    }
    EXPECT_FALSE(fs::exists("assets"));
}

TEST_F(Batch, NoFolderIsMadeThroughALinkThatLeadsOut) {
    fs::create_directories("assets");
    // As text, "assets/out/made" stays below assets, but the link resolves to the outside folder.
    // The refusal therefore has to come from looking at the real folders, not from the spelling of
    // the path.
    fs::create_directory_symlink(folder_.at("outside"), "assets/out");
    ContentBatch batch;
    batch.folder("assets/out/made");
    EXPECT_THROW(batch.commit(false), rt::Error);
    EXPECT_FALSE(fs::exists(folder_.at("outside/made")));
}

// Root writes through a mode of 0555, so the folder is made immutable as well where that is allowed.
class ReadOnly {
  public:
    explicit ReadOnly(const fs::path& folder) : folder_(folder) {
        // Replaces the whole mode, leaving the owner read and search. Reading must stay possible,
        // because the open on the next line needs it.
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        fd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The present flags are read first so that setting them adds only the immutable bit and
        // keeps the others. Either ioctl may fail, for lack of privilege or of file system
        // support, and then immutable_ stays false.
        if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Undoes the constructor in reverse order. The immutable flag has to go first, since the mode
    // of an immutable folder cannot be changed.
    ~ReadOnly() {
        if (immutable_) {
            int flags = 0;
            ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) close(fd_);
        fs::permissions(folder_, fs::perms::owner_all);
    }
    bool holds() const {
        // Tests the lock by trying to create a file, because neither the mode nor the flag proves
        // anything for a privileged user. O_EXCL makes sure that a success means a new file, which
        // is removed again so that the folder is left as it was.
        int probe = open((folder_ / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (probe < 0) return true;
        close(probe);
        unlink((folder_ / "probe").c_str());
        return false;
    }

  private:
    fs::path folder_;
    int fd_ = -1;
    bool immutable_ = false;
};

TEST_F(Batch, AFailedCommitPutsTheFilesBackTakesAwayItsFoldersAndSaysWhatItCouldNotWrite) {
    folder_.put("outside/pick.png", "new art");
    folder_.put("game/assets/art/old.png", "old art");
    folder_.put("game/assets/lists/list.json", "[]");
    ContentBatch batch;
    // None of assets/data, song and deep exists yet, so the rollback has three levels to remove,
    // while assets/art was there before and must survive.
    batch.folder("assets/data/song/deep");
    batch.folder("assets/art");
    batch.write("assets/data/song/deep/song.json", "{}");
    batch.copy("art", outside("pick.png"), "assets/art/old.png");
    batch.copy("art", outside("pick.png"), "assets/art/new.png");
    batch.list("assets/lists/list.json", "[1]");
    // Locked only after the old list is in place, so that just the write of the list fails. As a
    // local it is destroyed before the fixture's folder_, which makes the folder writable again in
    // time for any cleanup.
    ReadOnly locked(folder_.at("game/assets/lists"));
    if (!locked.holds()) GTEST_SKIP() << "this user writes into any folder";
    try {
        batch.commit(true);
        FAIL() << "the list was written";
    } catch (const rt::Error& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind("Could not write assets/lists/list.json: ", 0), 0u) << message;
        // The list does exist, so the message must give the real cause and not blame a missing
        // file.
        EXPECT_EQ(message.find("doesn't exist"), std::string::npos) << message;
    }
    EXPECT_EQ(folder_.read("game/assets/art/old.png"), "old art");
    EXPECT_FALSE(fs::exists("assets/art/new.png"));
    EXPECT_FALSE(fs::exists("assets/data")) << "the folders it made are taken away";
    EXPECT_TRUE(fs::exists("assets/art")) << "a folder that was there stays";
    EXPECT_EQ(folder_.read("game/assets/lists/list.json"), "[]");
}

TEST_F(Batch, ReplacedFilesAreNamedAndKeptBesideAsOneGenerationOfBak) {
    folder_.put("outside/pick.png", "third");
    folder_.put("game/assets/art/a.png", "second");
    folder_.put("game/assets/art/a.png.bak", "first");
    // Builds the same batch afresh on each call, so that the plans of two separate batches can be
    // compared: equal steps must give equal plans.
    auto make = [&] {
        ContentBatch batch;
        batch.folder("assets/art");
        batch.copy("art", outside("pick.png"), "assets/art/a.png");
        batch.copy("art", outside("pick.png"), "assets/art/b.png");
        batch.replaces("the entry a of the list");
        return batch;
    };
    ContentBatch batch = make();
    // a.png is named because it already exists and b.png is left out because it does not; the text
    // handed to replaces() is listed as it stands.
    EXPECT_EQ(batch.replaced(), (std::vector<std::string>{"assets/art/a.png", "the entry a of the list"}));
    EXPECT_EQ(batch.plan(), make().plan());
    batch.commit(true);
    EXPECT_EQ(folder_.read("game/assets/art/a.png"), "third");
    // "second" has taken the place of "first" in the .bak file, so the older content is gone: only
    // one earlier version is kept.
    EXPECT_EQ(folder_.read("game/assets/art/a.png.bak"), "second");
    EXPECT_EQ(folder_.read("game/assets/art/b.png"), "third");
    EXPECT_FALSE(fs::exists("assets/art/b.png.bak")) << "nothing was replaced there";
}

// A sparse pick claims terabytes without taking the disk: it is refused by its size before any of
// it is read, and a pick past one chunk is copied whole.
TEST_F(Batch, APickPastTheLimitIsRefusedByItsSizeAndALargeOneIsCopiedInChunks) {
    fs::path huge = folder_.at("outside/huge.ogg");
    folder_.put("outside/huge.ogg", "");
    // The cast widens the operand before the shift: 2 << 40 does not fit an int. The result is
    // 2^41 bytes, the "2 TB" of the message below.
    fs::resize_file(huge, uintmax_t(2) << 40);
    ContentBatch batch;
    try {
        batch.copy("Instruments", huge.string(), "assets/music/huge.ogg");
        FAIL() << "a 2 TB pick was taken";
    } catch (const rt::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Instruments: " + huge.string() + " is 2 TB; a pick may be at most 1 GB");
    }
    // 17 bytes past 3 MiB leaves a short last piece for chunks of a power of two. The pattern
    // below repeats every 251 bytes, which divides no such chunk size, so a lost, repeated or
    // swapped chunk would change the content.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 31 % 251);
    folder_.put("outside/big.bin", big);
    // The batch that refused the huge pick is used again, so a refused copy must leave it fit for
    // further steps.
    batch.folder("assets/music");
    batch.copy("Instruments", outside("big.bin"), "assets/music/big.bin");
    batch.commit(false);
    EXPECT_EQ(folder_.read("game/assets/music/big.bin"), big);
    EXPECT_EQ(std::distance(fs::directory_iterator("assets/music"), fs::directory_iterator()), 1)
        << "no temporary left beside the copy";
}
