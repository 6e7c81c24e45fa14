// The weeks' rewrite killed at each rename in turn: what the next open finds always pairs every
// week with its own title art, in the old order or the new, with nothing of the rewrite left.
#include "source/menus/WeekRewrite.h"
#include "engine/platform/AtomicFile.h"
#include "runtime/Array.h"
#include "source/core/CoolUtil.h"
#include "source/menus/ListRewrite.h"
#include "source/progress/WeekList.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string art = "game/assets/images/campaign-ui-week/week";
const char* names[] = {"Zero", "One", "Two"};

void layOut(const ScratchFolder& folder) {
    std::string list = R"({"version": 2, "weeks": [)";
    for (int i = 0; i < 3; ++i) {
        list += std::string(i ? "," : "") + R"({"songs": ["s"], "name": ")" + names[i] + "\"}";
        folder.put(art + std::to_string(i) + ".png", std::string("picture of ") + names[i]);
        folder.put(art + std::to_string(i) + ".xml", std::string("sheet of ") + names[i]);
    }
    folder.put("game/assets/data/storySonglist.json", list + "]}");
}

int renames = 0;
int killAt = 0;

// The rewrite in a child process that stops dead at its killAt-th rename; true when it got there.
bool killedAt(int rename) {
    pid_t child = fork();
    if (child == 0) {
        killAt = rename;
        AtomicFile::beforeRename = [](const std::string&) {
            if (++renames == killAt) _exit(0);
        };
        ListRewrite::weeks({2, 0, 1});
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(WeekRewrite, AKillAtAnyRenameReopensWithEveryWeekShowingItsOwnArt) {
    const std::vector<std::string> oldOrder{"Zero", "One", "Two"}, newOrder{"Two", "Zero", "One"};
    int kills = 0;
    bool sawOld = false, sawNew = false;
    for (int rename = 1;; ++rename) {
        ScratchFolder folder;
        layOut(folder);
        if (!killedAt(rename)) break;
        ++kills;
        // What the story menu and the sorting tool do first on opening.
        WeekRewrite::recover();
        std::vector<std::string> titles;
        for (const auto& week : WeekList::weeks(WeekList::read()))
            titles.push_back(week.title);
        ASSERT_TRUE(titles == oldOrder || titles == newOrder) << "killed at rename " << rename;
        (titles == oldOrder ? sawOld : sawNew) = true;
        for (size_t p = 0; p < titles.size(); ++p) {
            std::string at = art + std::to_string(p);
            EXPECT_EQ(folder.read(at + ".png"), "picture of " + titles[p]) << "killed at rename " << rename;
            EXPECT_EQ(folder.read(at + ".xml"), "sheet of " + titles[p]) << "killed at rename " << rename;
            EXPECT_FALSE(std::filesystem::exists(folder.at(at + ".png.next")))
                << "killed at rename " << rename;
        }
        EXPECT_FALSE(std::filesystem::exists(folder.at(std::string("game/") + WeekRewrite::intentPath)));
    }
    EXPECT_GT(kills, 6) << "a kill at every art file's rename";
    EXPECT_TRUE(sawOld && sawNew) << "early kills go back, late ones forward";
}

} // namespace
