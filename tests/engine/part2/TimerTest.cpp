/*
 * Checks how FlxTimer counts periods, finishes, cancels and resets when its manager is given
 * frames of chosen lengths. A timer is started on the fixture's manager, and each update may
 * complete no period, one or several. The shared callback records the loop count it sees, which
 * lets tests check both how often it ran and with what state.
 */
#include "engine/fx/FlxTimer.h"
#include "engine/fx/FlxTimerManager.h"

#include <gtest/gtest.h>

namespace {

struct Timers : ::testing::Test {
    // Each test gets a new fixture and so a manager of its own, which keeps its timers apart from
    // the global manager and from other tests.
    rt::Ref<FlxTimerManager> manager = rt::make<FlxTimerManager>();
    std::vector<int32_t> fired; // elapsedLoops seen by each call

    rt::Ref<FlxTimer> start(double period, int32_t loops) {
        auto t = rt::make<FlxTimer>(manager.get());
        t->start(period,
                 rt::Value(rt::makeFunction("cb",
                                            [this](const rt::Args& a) {
                                                // The count already includes the loop being
                                                // reported: the first call sees 1, not 0.
                                                fired.push_back(a[0].as<FlxTimer>()->get_elapsedLoops());
                                                return rt::Value();
                                            })),
                 loops);
        return t;
    }
};

TEST_F(Timers, FiresOncePerWholePeriodEvenInLongFrames) {
    struct Case {
        double period;
        int32_t loops;
        std::vector<double> frames;
        size_t calls;
        bool finished;
    } cases[] = {
        {0.5, 1, {0.2, 0.2}, 0, false},  {0.5, 1, {0.2, 0.3}, 1, true},
        {0.5, 3, {1.6}, 3, true},        // one long frame covers every loop
        {0.5, 3, {1.2}, 2, false},       // two whole periods, the third not yet
        {0.25, 0, {1.0, 1.0}, 8, false}, // endless
    };
    for (auto& c : cases) {
        // The record is shared by the cases, so it is emptied before each one.
        fired.clear();
        auto t = start(c.period, c.loops);
        for (double f : c.frames)
            manager->update(f);
        EXPECT_EQ(fired.size(), c.calls) << "period " << c.period << " loops " << c.loops;
        EXPECT_EQ(t->finished, c.finished);
        // A finished timer leaves its manager; an unfinished or endless one stays until the clear
        // below, which keeps it out of the next case.
        EXPECT_EQ(manager->contains(t.get()), !c.finished);
        manager->clear();
    }
}

TEST_F(Timers, CountersAndProgress) {
    auto t = start(2, 4);
    // 2.5 s with a period of 2 s completes one loop of four and goes 0.5 s into the next: 1.5 s
    // left, progress 0.5 / 2 = 0.25.
    manager->update(2.5);
    EXPECT_EQ(t->get_elapsedLoops(), 1);
    EXPECT_EQ(t->get_loopsLeft(), 3);
    EXPECT_DOUBLE_EQ(t->get_timeLeft(), 1.5);
    EXPECT_DOUBLE_EQ(t->get_progress(), 0.25);
    EXPECT_EQ(fired, std::vector<int32_t>{1});
}

TEST_F(Timers, CancelInsideTheCallbackStopsFurtherLoops) {
    auto t = rt::make<FlxTimer>(manager.get());
    int calls = 0;
    t->start(0.1,
             rt::Value(rt::makeFunction("cb",
                                        [&](const rt::Args& a) {
                                            ++calls;
                                            a[0].as<FlxTimer>()->cancel();
                                            return rt::Value();
                                        })),
             5);
    // This frame is long enough for the full five loops, so the cancel must take effect in the
    // middle of the update, not after it.
    manager->update(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager->contains(t.get()));
}

TEST_F(Timers, ResetRestartsWithANewPeriod) {
    auto t = start(1, 1);
    manager->update(0.9);
    // The 0.9 s already elapsed must be dropped: kept, it would make 3.4 s after the next update
    // and fire too early.
    t->reset(3);
    manager->update(2.5);
    EXPECT_TRUE(fired.empty());
    manager->update(0.5);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Timers, ReflectedStartTakesDefaults) {
    auto t = rt::make<FlxTimer>(manager.get());
    // No arguments at all: the reflected call supplies one second, one loop and no callback.
    t->callMethod("start", {});
    EXPECT_EQ(t->time, 1);
    EXPECT_EQ(t->loops, 1);
    EXPECT_TRUE(t->active);
    EXPECT_TRUE(manager->contains(t.get()));
}

} // namespace
