#include "source/editors/ContentBatch.h"

#include "runtime/Error.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>

namespace fs = std::filesystem;

class Batch : public testing::Test {
  protected:
    ScratchFolder folder_;
    std::string outside(const std::string& name) const { return folder_.at("outside/" + name).string(); }
};

TEST_F(Batch, CommitMakesTheFoldersThenTheFilesThenTheListSteps) {
    folder_.put("outside/pick.png", std::string("\x89PNG\0\1\2", 7));
    ContentBatch batch;
    batch.folder("assets/images/new/deep");
    batch.copy("char.png", outside("pick.png"), "assets/images/new/deep/char.png");
    batch.write("assets/images/new/list.json", "{}");
    bool sawFiles = false;
    batch.finally([&] {
        sawFiles = fs::exists("assets/images/new/deep/char.png") && fs::exists("assets/images/new/list.json");
    });
    EXPECT_FALSE(fs::exists("assets")) << "nothing before commit";
    batch.commit();
    EXPECT_EQ(folder_.read("game/assets/images/new/deep/char.png"), std::string("\x89PNG\0\1\2", 7));
    EXPECT_EQ(folder_.read("game/assets/images/new/list.json"), "{}");
    EXPECT_TRUE(sawFiles);
}

TEST_F(Batch, APickThatIsNotARegularFileIsRefusedAtOnceAndNothingIsWritten) {
    mkfifo(outside("fifo.png").c_str(), 0644);
    fs::create_directory(outside("folder.png"));
    for (const char* pick : {"fifo.png", "folder.png", "missing.png"}) {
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
            int writer = open(outside(pick).c_str(), O_WRONLY); // lets it go
            close(writer);
        }
        std::string error = adding.get();
        EXPECT_EQ(error.rfind("char.png: " + outside(pick) + ": ", 0), 0u) << error;
    }
    EXPECT_FALSE(fs::exists("assets"));
}

TEST_F(Batch, NoFolderIsMadeThroughALinkThatLeadsOut) {
    fs::create_directories("assets");
    fs::create_directory_symlink(folder_.at("outside"), "assets/out");
    ContentBatch batch;
    batch.folder("assets/out/made");
    EXPECT_THROW(batch.commit(), rt::Error);
    EXPECT_FALSE(fs::exists(folder_.at("outside/made")));
}

TEST_F(Batch, AListThatCannotBeWrittenTakesTheCopiesBackOut) {
    folder_.put("outside/pick.png", "new art");
    folder_.put("game/assets/art/old.png", "old art");
    ContentBatch batch;
    batch.folder("assets/art");
    batch.copy("art", outside("pick.png"), "assets/art/old.png");
    batch.copy("art", outside("pick.png"), "assets/art/new.png");
    batch.finally([] { throw rt::Error("assets/list.json: cannot be written"); });
    EXPECT_THROW(batch.commit(), rt::Error);
    EXPECT_EQ(folder_.read("game/assets/art/old.png"), "old art");
    EXPECT_FALSE(fs::exists("assets/art/new.png"));
}
