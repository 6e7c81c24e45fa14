/*
 * Checks how flickering toggles a sprite's visible field, advancing the global timer manager by
 * hand so that no real time has to pass.
 */
#include "engine/fx/FlxFlicker.h"
#include "engine/fx/FlxTimerManager.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

namespace {

// Timers and flickers are kept in global state, so both are cleared or they would carry over into
// the next test.
struct Flicker : ::testing::Test {
    void TearDown() override {
        FlxTimerManager::global().clear();
        FlxFlicker::clearAll();
    }
};

TEST_F(Flicker, BlinksThenSettlesAndCallsBack) {
    auto sprite = rt::Record::of({{"visible", true}});
    std::vector<bool> seen;
    int done = 0;
    FlxFlicker::flicker(sprite.get(), 1.0, 0.25, false, true,
                        rt::Value(rt::makeFunction("done",
                                                   [&](const rt::Args&) {
                                                       ++done;
                                                       return rt::Value();
                                                   })),
                        {});
    // A duration of 1.0 at intervals of 0.25 makes four ticks. Three toggle visibility here; the
    // fourth, after the loop, ends the flicker, applies the end visibility false and calls back.
    for (int i = 0; i < 3; ++i) {
        FlxTimerManager::global().update(0.25);
        seen.push_back(sprite->get("visible").truthy());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(FlxFlicker::isFlickering(sprite.get()));
    FlxTimerManager::global().update(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sprite->get("visible").truthy());
    EXPECT_FALSE(FlxFlicker::isFlickering(sprite.get()));
}

TEST_F(Flicker, RestartRulesAndStop) {
    auto sprite = rt::Record::of({{"visible", true}});
    // Held, so the restarted flicker cannot reuse the address of a freed first one.
    rt::Ref<FlxFlicker> first(FlxFlicker::flicker(sprite.get(), 0, 0.1, true, true, {}, {}));
    // With false as the fifth argument a running flicker is returned unchanged; with true, as in
    // the next call, a new one replaces it.
    EXPECT_EQ(FlxFlicker::flicker(sprite.get(), 1, 0.1, false, false, {}, {}), first.get()); // kept
    auto* second = FlxFlicker::flicker(sprite.get(), 1, 0.1, false, true, {}, {});
    EXPECT_NE(second, first.get());
    FlxTimerManager::global().update(0.1);
    FlxFlicker::stopFlickering(sprite.get());
    EXPECT_FALSE(FlxFlicker::isFlickering(sprite.get()));
    EXPECT_FALSE(sprite->get("visible").truthy()); // the end visibility
    // Neither the replaced flicker nor the stopped one may leave a timer behind.
    EXPECT_EQ(FlxTimerManager::global().get_length(), 0);
}

} // namespace
