/*
 * Checks that switching to a screen by its class name works only for a registered state class. For
 * other names the call returns false, the current state stays and a line naming the caller and the
 * missing class is printed.
 */
#include "source/core/StateByName.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"

#include <gtest/gtest.h>

namespace {

TEST(StateByName, SwitchesOnlyToARegisteredStateClass) {
    FlxG::headless = true;
    auto here = rt::make<FlxState>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(here));
    // One step makes "here" the active state, so that the rows start from a known screen.
    game->step(1.0 / 60);
    struct Case {
        const char* name;
        bool switches;
    } cases[] = {
        {"FlxState", true},
        {"NoSuchScreen", false},
        {"FlxSprite", false}, // a class, not a state
        {"FlxG", false},      // a static class: nothing to make
    };
    for (auto& c : cases) {
        testing::internal::CaptureStdout();
        bool switched = StateByName::switchTo("test screen", c.name);
        // The step lets a requested switch take effect, and it runs inside the capture so that its
        // output is covered too.
        game->step(1.0 / 60);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(switched, c.switches) << c.name;
        std::string line = std::string("test screen: no ") + c.name + " to switch to; staying here";
        if (c.switches) {
            EXPECT_NE(game->state.get(), here.get()) << c.name;
            EXPECT_EQ(log.find(line), std::string::npos) << log;
            // Returns to the starting state, because the following rows expect to stay on it.
            FlxG::switchState(here);
            game->step(1.0 / 60);
        } else {
            EXPECT_EQ(game->state.get(), here.get()) << c.name;
            EXPECT_NE(log.find(line), std::string::npos) << log;
        }
    }
}

} // namespace
