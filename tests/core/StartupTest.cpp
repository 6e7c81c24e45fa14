/*
 * Brings up the whole application without a window and checks the frame rates, the overlays, the
 * title screen, the exit listeners and the memory display. Settings must be in place before the
 * game object is made, since it is built from them. FlxG and Application keep global state, so the
 * game is released before the services are shut down.
 */
#include "engine/app/Application.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/scene/FlxText.h"
#include "source/core/ApplicationMain.h"
#include "source/core/Main.h"
#include "source/core/MemoryCounter.h"
#include "source/core/OptionsHandler.h"
#include "source/menus/TitleState.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Runs over the content pack (the title screen needs it); the save objects the title binds go to
// a data folder of the test's own.
TEST(Startup, GameComesUpWithOverlaysAndTheTitleScreen) {
    TempFolder data("quovel-startup");
    // Has to come before the game exists, or its save objects would be bound in the user's own
    // data folder.
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    FlxG::headless = true;
    OptionsHandler::get_options()->set("fpsCap", 120);
    auto main = rt::make<Main>();
    EXPECT_EQ(main->game->updateFramerate, 120);
    EXPECT_EQ(main->game->drawFramerate, 120);
    main->game->run(3);
    EXPECT_NE(dynamic_cast<TitleState*>(FlxG::state), nullptr);
    auto* counter = main->memoryCounter.get();
    for (FlxText* overlay : {main->game->fpsCounter.get(), static_cast<FlxText*>(counter)}) {
        EXPECT_EQ(overlay->x, 10);
        EXPECT_EQ(overlay->y, 3);
        // The mask drops the alpha byte, so only the red, green and blue parts must be white.
        EXPECT_EQ(uint32_t(overlay->get_color()) & 0xFFFFFF, 0xFFFFFFu);
    }
    EXPECT_EQ(main->game->overlays->members.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(counter->get_text().rfind("\nMEM: ", 0), 0u);
    main = nullptr;
    FlxG::shutdownServices();
}

TEST(Startup, AppRegistersItsVersionAndRunsTheExitListenersOnceAtTheEnd) {
    std::vector<int> codes;
    Application::current().onExit->add([&](int code) { codes.push_back(code); });
    EXPECT_EQ(ApplicationMain::main({"--headless", "--frames", "2"}), 0);
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_EQ(Application::current().meta->get("version").toString(), "4.0.0");
    EXPECT_TRUE(Application::current().get_window().isNull()) << "headless: no window object";
    // The run has already called the listener with 0. Another dispatch must not reach it again, so
    // the list of codes stays at one entry.
    Application::current().onExit->dispatch(0);
    EXPECT_EQ(codes, std::vector<int>{0});
}

TEST(Startup, MemoryFigureInMegabytesWithTwoDecimals) {
    EXPECT_EQ(MemoryCounter::megabytes(52428800), 50);
    // A megabyte is 1048576 bytes here: 1000000 / 1048576 is about 0.9537, which rounds to 0.95.
    EXPECT_EQ(MemoryCounter::megabytes(1000000), 0.95);
    EXPECT_EQ(MemoryCounter::megabytes(5242), 0);    // 0.0049992 MB
    EXPECT_EQ(MemoryCounter::megabytes(5243), 0.01); // 0.0050001 MB: halves go up
    EXPECT_EQ(MemoryCounter::textFor(50, 61.25), "\nMEM: 50 MB\nMEM peak: 61.25 MB");
}

} // namespace
