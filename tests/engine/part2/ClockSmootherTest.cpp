#include "engine/audio/AudioClockSmoother.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A device that reports its position only at each mixer update, `step` seconds apart, and
// whose clock runs at `rate` times the wall clock.
struct SteppedDevice {
    double step, rate;
    double truth(double wall) const { return wall * rate * 1000; }
    double reading(double wall) const { return truth(std::floor(wall / step) * step); }
};

TEST(ClockSmoother, FollowsWhatIsHeardBetweenCoarseUpdates) {
    struct Case {
        double step, rate, frame, worstAfterWarmUp;
    } cases[] = {
        {0.0232, 1.0, 1.0 / 60, 1.0},    // 1024-frame updates, 60 fps
        {0.0107, 1.0, 1.0 / 144, 1.0},   // 512-frame updates, 144 fps
        {0.0929, 1.0, 1.0 / 60, 2.0},    // a very coarse output (a file writer)
        {0.0232, 1.0001, 1.0 / 60, 1.0}, // the audio clock runs 100 ppm fast
        {0.0232, 0.9999, 1.0 / 60, 1.0}, // or slow
    };
    for (auto& c : cases) {
        SteppedDevice d{c.step, c.rate};
        AudioClockSmoother s;
        double worstRaw = 0, worst = 0;
        for (double wall = 0.001; wall < 30; wall += c.frame * (0.9 + 0.2 * std::fmod(wall * 7.3, 1.0))) {
            double est = s.estimate(d.reading(wall), wall);
            if (wall < 5) continue;
            worst = std::max(worst, std::fabs(est - d.truth(wall)));
            worstRaw = std::max(worstRaw, std::fabs(d.reading(wall) - d.truth(wall)));
        }
        EXPECT_LT(worst, c.worstAfterWarmUp) << "step " << c.step << " rate " << c.rate;
        EXPECT_GT(worstRaw, 5 * worst) << "step " << c.step; // the raw reading is far worse
    }
}

TEST(ClockSmoother, JumpsAreTakenAtOnce) {
    AudioClockSmoother s;
    EXPECT_EQ(s.estimate(1000, 10.0), 1000);
    EXPECT_NEAR(s.estimate(1000, 10.010), 1010, 0.05);
    EXPECT_EQ(s.estimate(200, 10.020), 200);   // a seek back, or a loop
    EXPECT_EQ(s.estimate(5000, 10.030), 5000); // a seek forward
    s.reset();
    EXPECT_EQ(s.estimate(42, 11.0), 42);
}

} // namespace
