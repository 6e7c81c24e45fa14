/*
 * Checks that reads, writes and deletes through QTBAssets stay inside the working directory on a
 * real file system, where links can lead elsewhere. ScratchFolder makes "game" the working
 * directory and puts "outside" next to it. Outcomes and error messages are reduced to strings, so
 * that success and refusal can share one table. The scope rests on Main::cwd, and the last two
 * tests cover what happens when it has not been recorded or cannot be.
 */
#include "ScratchFolder.h"
#include "source/core/QTBAssets.h"

#include <gtest/gtest.h>

namespace {

// How a read of the path ends: its text, or the error's message.
std::string readOutcome(const std::string& path) {
    try {
        return QTBAssets::getText(path);
    } catch (const rt::Error& e) {
        return e.what();
    }
}

TEST(QTBAssetsScope, EscapesThroughTheFileSystemAreRefused) {
    ScratchFolder folder;
    folder.put("game/assets/data/in.txt", "in");
    folder.put("outside/secret.txt", "secret");
    // Three of the links lead out of the scope (a folder, a file and "up"), while linkIn leads to
    // a folder inside it. A link is therefore judged by its target and not refused for being a
    // link.
    std::filesystem::create_directory_symlink(folder.at("outside"), folder.at("game/assets/linkOut"));
    std::filesystem::create_directory_symlink(folder.at("game/assets/data"), folder.at("game/linkIn"));
    std::filesystem::create_symlink(folder.at("outside/secret.txt"), folder.at("game/fileOut.txt"));
    std::filesystem::create_directory_symlink(folder.at("outside"), folder.at("game/assets/data/up"));

    struct Case {
        std::string path;
        std::string outcome;
    };
    // Folding the text alone would misjudge the "up" rows: "assets/data/up/../outside/secret.txt"
    // would look like a path below assets/data, though it really reaches the outside folder. The
    // last row gives its length, 47, because a string built from the bare literal would end at the
    // null character after "in.txt" and lose the part that climbs out.
    const Case cases[] = {
        {"assets/data/in.txt", "in"},
        {"./assets/./data//in.txt", "in"},
        {folder.at("game/assets/data/in.txt").string(), "in"},
        {"linkIn/in.txt", "in"},
        {"../outside/secret.txt", QTBAssets::outOfScope},
        {"assets//../../outside/secret.txt", QTBAssets::outOfScope},
        {"assets/linkOut/secret.txt", QTBAssets::outOfScope},
        {"fileOut.txt", QTBAssets::outOfScope},
        // ".." after a link leaves from where the link leads, not from the link's folder.
        {"assets/data/up/../outside/secret.txt", QTBAssets::outOfScope},
        {"assets/data/up/../game/assets/data/in.txt", "in"},
        {folder.at("outside/secret.txt").string(), QTBAssets::outOfScope},
        {std::string("assets/data/in.txt\0/../../../outside/secret.txt", 47), QTBAssets::outOfScope},
    };
    for (auto& c : cases) {
        EXPECT_EQ(readOutcome(c.path), c.outcome) << c.path;
        // Each row that is in scope names an existing file, so both queries must agree with the
        // outcome of the read.
        EXPECT_EQ(QTBAssets::isInScope(c.path), c.outcome != QTBAssets::outOfScope) << c.path;
        EXPECT_EQ(QTBAssets::exists(c.path), c.outcome != QTBAssets::outOfScope) << c.path;
    }
}

TEST(QTBAssetsScope, WritesThroughOutsideLinksAreRefused) {
    ScratchFolder folder;
    folder.put("outside/secret.txt", "secret");
    std::filesystem::create_directory_symlink(folder.at("outside"), folder.at("game/linkOut"));
    // One write aims at an existing file and the other at a new name. Both must throw before
    // anything outside is changed or created.
    EXPECT_THROW(QTBAssets::saveContent("linkOut/secret.txt", "changed"), rt::Error);
    EXPECT_THROW(QTBAssets::saveContent("linkOut/new.txt", "new"), rt::Error);
    EXPECT_EQ(folder.read("outside/secret.txt"), "secret");
    EXPECT_FALSE(std::filesystem::exists(folder.at("outside/new.txt")));
}

TEST(QTBAssetsScope, DeleteRemovesOnlyFilesInsideTheScope) {
    ScratchFolder folder;
    folder.put("game/assets/data/old.txt", "old");
    folder.put("game/assets/data/keep/inner.txt", "inner");
    folder.put("outside/secret.txt", "secret");
    std::filesystem::create_symlink(folder.at("outside/secret.txt"), folder.at("game/fileOut.txt"));
    // The rows run in order on the same folder: the first removes old.txt, so the second finds it
    // absent. A folder that still holds a file is an error and keeps its content. The link
    // fileOut.txt is refused because its target lies outside.
    struct Case {
        std::string path;
        std::string outcome; // "removed", "absent" or the error's message
    } cases[] = {
        {"assets/data/old.txt", "removed"},
        {"assets/data/old.txt", "absent"},
        {"assets/data/keep", QTBAssets::deleteFailure("assets/data/keep")},
        {"../outside/secret.txt", QTBAssets::outOfScope},
        {"fileOut.txt", QTBAssets::outOfScope},
    };
    for (auto& c : cases) {
        std::string outcome;
        try {
            // False means there was nothing to delete, while a refusal or a failed removal arrives
            // as an exception, so the three endings stay distinct.
            outcome = QTBAssets::deleteFile(c.path) ? "removed" : "absent";
        } catch (const rt::Error& e) {
            outcome = e.what();
        }
        EXPECT_EQ(outcome, c.outcome) << c.path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.at("game/assets/data/old.txt")));
    EXPECT_EQ(folder.read("game/assets/data/keep/inner.txt"), "inner");
    EXPECT_EQ(folder.read("outside/secret.txt"), "secret");
}

TEST(QTBAssetsScope, WorkingDirectoryIsRecordedBeforeTheFirstRead) {
    ScratchFolder folder;
    folder.put("outside/secret.txt", "secret");
    // ScratchFolder has already recorded the directory, so it is cleared to make the read record
    // it by itself.
    Main::cwd.reset(); // as if nothing had recorded it yet
    EXPECT_EQ(readOutcome("../outside/secret.txt"), QTBAssets::outOfScope);
    ASSERT_TRUE(Main::cwd.has_value());
    EXPECT_EQ(*Main::cwd, folder.at("game").string() + "/");
}

TEST(QTBAssetsScope, UnreadableWorkingDirectoryAdmitsNothing) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.at("game/gone"));
    // The folder is entered first and then removed, which leaves the process in a directory whose
    // path can no longer be read. Nothing is recorded then, and even the absolute path of the real
    // game folder must be refused. ScratchFolder's destructor moves back to a valid directory.
    std::filesystem::current_path(folder.at("game/gone"));
    std::filesystem::remove(folder.at("game/gone"));
    Main::recordCwd();
    EXPECT_FALSE(Main::cwd.has_value());
    EXPECT_FALSE(QTBAssets::isInScope(folder.at("game").string()));
    EXPECT_EQ(readOutcome("x.txt"), QTBAssets::outOfScope);
}

} // namespace
