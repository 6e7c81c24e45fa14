#include "source/menus/MenuAudio.h"
#include "source/core/Main.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The committed pack names its folders; the fixture's skin names one folder without the sound,
// and it has no music skin.
TEST(MenuAudio, SkinFoldersElseThePlainFiles) {
    EXPECT_EQ(MenuAudio::sound("customMenuConfirm", "confirmMenu"),
              "assets/sounds/custom_menu_sounds/default/confirmMenu.ogg");
    EXPECT_EQ(MenuAudio::music("Menu", "freakyMenu"),
              "assets/music/custom_menu_music/default/freakyMenu.ogg");
    EXPECT_EQ(MenuAudio::sound("customMenuCancel", "cancelMenu"), "assets/sounds/cancelMenu.ogg");

    auto root = std::filesystem::current_path();
    std::filesystem::current_path(root / "tests/fixtures/menus-audio");
    Main::recordCwd();
    EXPECT_EQ(MenuAudio::sound("customMenuScroll", "scrollMenu"),
              "assets/sounds/custom_menu_sounds/quiet/scrollMenu.ogg");
    EXPECT_EQ(MenuAudio::sound("customMenuConfirm", "confirmMenu"), "assets/sounds/confirmMenu.ogg");
    EXPECT_EQ(MenuAudio::music("Menu", "freakyMenu"), "assets/music/freakyMenu.ogg");
    std::filesystem::current_path(root);
    Main::recordCwd();
}

} // namespace
