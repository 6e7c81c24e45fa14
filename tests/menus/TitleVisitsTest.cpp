#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "source/menus/TitleState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Two visits of the title screen over the content pack, with the save objects in a data folder
// of the test's own: the presence shutdown is hooked to the process's exit once.
TEST(TitleVisits, PresenceShutdownIsHookedOncePerProcess) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quovel-title-XXXXXX").string();
    std::string data = mkdtemp(pattern.data());
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    FlxG::headless = true;
    auto game = rt::make<FlxGame>(0, 0, rt::Registry::classValue(rt::classOf<TitleState>()));
    game->step(1.0 / 60);
    ASSERT_NE(dynamic_cast<TitleState*>(FlxG::state), nullptr);
    EXPECT_EQ(TitleState::presenceExitHooks, 1);
    FlxState* first = FlxG::state;
    FlxG::switchState(new TitleState());
    game->step(1.0 / 60);
    game->step(1.0 / 60);
    EXPECT_NE(FlxG::state, first);
    EXPECT_EQ(TitleState::presenceExitHooks, 1);
    game = nullptr;
    FlxG::shutdownServices();
    std::filesystem::remove_all(data);
}

} // namespace
