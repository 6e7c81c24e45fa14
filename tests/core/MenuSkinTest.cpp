/*
 * Checks how MenuSkin::resolve picks a sound file: first the folder named in the entry's skin
 * file, then the plain file, then an empty path. Each case lays out its own files, resolves one
 * entry, and compares both the path and the log. The log matters because a fallback must be
 * reported and a chosen file must not.
 */
#include "source/core/MenuSkin.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuSkin, SkinFolderThenThePlainFileThenNothing) {
    const std::string sounds = "assets/sounds/custom_menu_sounds/", music = "assets/music/custom_menu_music/";
    struct Case {
        const char* what;
        // A reference to MenuSkin's own entry, so the table holds no copy of it.
        const MenuSkin::Entry& entry;
        const char* skin; // null: no skin file
        std::vector<std::string> files;
        std::string resolved;
    };
    // In the "no field" case the soft folder does hold the sound, yet the plain file wins because
    // the skin file does not choose that folder.
    const Case cases[] = {
        {"chosen sound",
         MenuSkin::scroll,
         R"({"customMenuScroll": "soft"})",
         {sounds + "soft/scrollMenu.ogg"},
         sounds + "soft/scrollMenu.ogg"},
        {"chosen music",
         MenuSkin::menuMusic,
         R"({"Menu": "loud"})",
         {music + "loud/freakyMenu.ogg"},
         music + "loud/freakyMenu.ogg"},
        {"no skin file",
         MenuSkin::confirm,
         nullptr,
         {"assets/sounds/confirmMenu.ogg"},
         "assets/sounds/confirmMenu.ogg"},
        {"no field",
         MenuSkin::scroll,
         R"({"customMenuConfirm": "soft"})",
         {sounds + "soft/scrollMenu.ogg", "assets/sounds/scrollMenu.ogg"},
         "assets/sounds/scrollMenu.ogg"},
        {"not a text",
         MenuSkin::scroll,
         R"({"customMenuScroll": 3})",
         {"assets/sounds/scrollMenu.ogg"},
         "assets/sounds/scrollMenu.ogg"},
        {"folder without the file",
         MenuSkin::optionsMusic,
         R"({"Options": "soft"})",
         {"assets/music/options.ogg"},
         "assets/music/options.ogg"},
        {"not JSON",
         MenuSkin::scroll,
         "{\"customMenuScroll\": ",
         {"assets/sounds/scrollMenu.ogg"},
         "assets/sounds/scrollMenu.ogg"},
        {"nothing at all", MenuSkin::optionsMusic, R"({"Options": "soft"})", {}, ""},
    };
    for (auto& c : cases) {
        // A new folder for each case keeps one case's files from satisfying the next. What is put
        // under game/ is found by paths that start at assets/.
        ScratchFolder scratch;
        if (c.skin) scratch.put(std::string("game/") + c.entry.skinFile, c.skin);
        // Four bytes are enough, as resolve is only asked for a path and the sound is not played.
        for (auto& f : c.files)
            scratch.put("game/" + f, "OggS");
        testing::internal::CaptureStdout();
        EXPECT_EQ(MenuSkin::resolve(c.entry), c.resolved) << c.what;
        std::string log = testing::internal::GetCapturedStdout();
        // An empty result also lacks "custom_menu_", so finding nothing counts as a fallback and
        // must log its one line too.
        bool fellBack = c.resolved.find("custom_menu_") == std::string::npos;
        // A fallback is one line naming the skin file; the chosen file is found silently.
        EXPECT_EQ(log.find(c.entry.skinFile) != std::string::npos, fellBack) << c.what << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), fellBack ? 1 : 0) << c.what << ": " << log;
        // When even the plain file is absent, that line must also say that nothing plays.
        if (c.resolved.empty()) {
            EXPECT_NE(log.find("nothing plays"), std::string::npos) << log;
        }
    }
}

} // namespace
