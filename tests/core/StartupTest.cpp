#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/scene/FlxText.h"
#include "source/core/Main.h"
#include "source/core/MemoryCounter.h"
#include "source/core/PlaceholderState.h"

#include <gtest/gtest.h>

namespace {

TEST(Startup, GameComesUpWithOverlaysAndThePlaceholderState) {
    FlxG::headless = true;
    auto main = rt::make<Main>();
    EXPECT_EQ(main->game->updateFramerate, 120); // the fixture's fpsCap
    EXPECT_EQ(main->game->drawFramerate, 120);
    main->game->run(3);
    auto* state = dynamic_cast<PlaceholderState*>(FlxG::state);
    ASSERT_NE(state, nullptr);
    auto* text = dynamic_cast<FlxText*>(state->members[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get_text(), PlaceholderState::message);
    auto* counter = main->memoryCounter.get();
    for (FlxText* overlay : {main->game->fpsCounter.get(), static_cast<FlxText*>(counter)}) {
        EXPECT_EQ(overlay->x, 10);
        EXPECT_EQ(overlay->y, 3);
        EXPECT_EQ(uint32_t(overlay->get_color()) & 0xFFFFFF, 0xFFFFFFu);
    }
    EXPECT_EQ(main->game->overlays->members.size(), 2u);
    EXPECT_EQ(counter->get_text().rfind("\nMEM: ", 0), 0u);
    FlxG::shutdownServices();
}

TEST(Startup, MemoryFigureInMegabytesWithTwoDecimals) {
    EXPECT_EQ(MemoryCounter::megabytes(52428800), 50);
    EXPECT_EQ(MemoryCounter::megabytes(1000000), 0.95);
    EXPECT_EQ(MemoryCounter::megabytes(5242), 0);    // 0.0049992 MB
    EXPECT_EQ(MemoryCounter::megabytes(5243), 0.01); // 0.0050001 MB: halves go up
    EXPECT_EQ(MemoryCounter::textFor(50, 61.25), "\nMEM: 50 MB\nMEM peak: 61.25 MB");
}

} // namespace
